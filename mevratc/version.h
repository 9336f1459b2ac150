#pragma once
// The program's name and version as --version prints them and the report says what made it:
// the project's version (generated/version.h in the build tree), the one in the dialog's
// version record.

extern const char kProgramName[];  // "mevratc"
extern const char kVersion[];
