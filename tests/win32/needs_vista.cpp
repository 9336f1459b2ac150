// A program that Windows XP cannot run: it imports GetTickCount64 and its header asks for
// Windows 6.0 (CMakeLists.txt). check_runs_on_xp.py must name both (test_check_runs_on_xp.py).
#define _WIN32_WINNT 0x0600
#include <windows.h>

int main() { return GetTickCount64() == 0; }
