# The same cross build with the POSIX thread model (Debian: g++-mingw-w64-i686-posix), which
# has std::thread: for the end-to-end driver and the demo, never for the product.
include(${CMAKE_CURRENT_LIST_DIR}/i686-w64-mingw32.cmake)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
