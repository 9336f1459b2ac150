#pragma once
// The program's version, written once: the dialog's version record (mevrat.rc) and mevratc
// --version both take it from here. Plain macros, as the resource compiler reads them too.

#define MEVRAT_VERSION_NUMBERS 1, 0, 0, 1

// "1, 0, 0, 1", as the version record shows it.
#define MEVRAT_COMMA_TEXT_(...) #__VA_ARGS__
#define MEVRAT_COMMA_TEXT(...) MEVRAT_COMMA_TEXT_(__VA_ARGS__)
