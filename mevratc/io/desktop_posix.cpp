#include "mevratc/io/desktop.h"

#include <unistd.h>

// Outside Windows nothing starts the program without a terminal that shows its output.
bool AloneOnConsole() { return false; }

bool OpenWithAssociatedProgram(const std::string&) { return false; }

void ShowMessageBox(const std::string&) {}

std::string ProgramFolder() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || std::size_t(length) == sizeof path) return "";
    const std::string program(path, std::size_t(length));
    return program.substr(0, program.find_last_of('/') + 1);
}
