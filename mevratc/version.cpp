/*
 * Fixes the version text at compile time; the header's extern declaration gives the constant
 * external linkage.
 */
#include "mevratc/version.h"

#include "generated/version.h"

const char kVersion[] = MEVRAT_VERSION_TEXT;
