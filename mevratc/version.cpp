#include "mevratc/version.h"

#include "app/version.h"

#define MEVRATC_DOTTED_(a, b, c, d) #a "." #b "." #c "." #d
#define MEVRATC_DOTTED(...) MEVRATC_DOTTED_(__VA_ARGS__)

const char kVersion[] = MEVRATC_DOTTED(MEVRAT_VERSION_NUMBERS);
