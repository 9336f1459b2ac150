#pragma once
// mevratc started from Explorer (a double click, a profile dropped on it): Windows gives it a
// console of its own that closes with it, so nobody reads what it prints there. Then the
// report opens in the user's browser and a failure shows in a message box. Elsewhere (cmd, a
// script, Linux) the program is not alone on its console, and these open nothing.

#include <string>

// This process is the only one on its console: nobody started it from a console.
bool AloneOnConsole();

// Opens the document with the program associated with its type; false when none opened it.
bool OpenWithAssociatedProgram(const std::string& utf8Path);

// The text (UTF-8 lines) in a message box with the program's name as its caption; it returns
// once the user has closed it.
void ShowMessageBox(const std::string& utf8Text);

// The folder of the program's own file, ending in its separator; empty when unknown.
std::string ProgramFolder();
