// A program that imports GetTickCount64, which Windows XP lacks: check_xp_imports.py must
// refuse it (test_check_xp_imports.py).
#define _WIN32_WINNT 0x0600
#include <windows.h>

int main() { return GetTickCount64() == 0; }
