/*
 * Defines the program's name and takes its version from the generated header.
 */
#include "mevratc/version.h"

#include "generated/version.h"

const char kProgramName[] = "mevratc";
const char kVersion[] = MEVRAT_VERSION_TEXT;
