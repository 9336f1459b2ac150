#pragma once
// The program's version, the one in the dialog's version record (app/version.h): "1.0.0.1".

extern const char kVersion[];
