#pragma once
// The program's version as --version prints it: the project's version (generated/version.h
// in the build tree), the one in the dialog's version record.

extern const char kVersion[];
