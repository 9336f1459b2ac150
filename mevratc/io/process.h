#pragma once
// The start of mevratc on each platform.

#include <string>
#include <vector>

// The command line as UTF-8, argv[0] first. On Windows argv holds it in the ANSI code page,
// where Czech letters beyond it are lost, so the UTF-16 command line is read instead.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// A write beyond the file-size limit (ulimit -f) fails as a write, reported like any other,
// instead of ending the process (POSIX: SIGXFSZ ignored; Windows has no such signal).
void ReportWritesBeyondTheSizeLimit();
