# Cross build for 32-bit Windows with mingw-w64 (Debian: g++-mingw-w64-i686-win32).
# The win32 thread model: the POSIX one links winpthreads, which imports GetTickCount64, a
# function that Windows XP lacks. The tools that need std::thread build with the POSIX thread
# model instead (cmake/windows-tools.cmake).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-win32)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-win32)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(MEVRAT_STD_THREAD_TOOLCHAIN ${CMAKE_CURRENT_LIST_DIR}/i686-w64-mingw32-posix.cmake)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The Windows build's own flags (SSE2 arithmetic, static runtime, ASLR, DEP) are in
# cmake/compiler-flags.cmake, so that a build on Windows itself gets them too.
