#pragma once
// The files and standard streams a command line reads and writes, and the one rule on them:
// an output never overwrites an input or another output.

#include <string>

#include "mevratc/arguments.h"

// The message refusing the first output that is the same file (by identity, not by name)
// as an input or as another output, standard streams included; empty when there is none.
// Asked before anything is read or written.
std::string OverwriteRefusal(const Arguments& arguments);
