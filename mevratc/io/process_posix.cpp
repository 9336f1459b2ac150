/*
 * Copies argv byte for byte and makes oversized writes return an error.
 */
#include "mevratc/io/process.h"

#include <csignal>

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

void ReportWritesBeyondTheSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }
