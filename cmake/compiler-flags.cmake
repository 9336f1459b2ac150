# The flags of every build, for the programs and the Windows tools alike.
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Every build must round identically: no fused multiply-add anywhere.
add_compile_options(-ffp-contract=off -Wall -Wextra)

if(WIN32)
  # SSE2 arithmetic instead of x87, so that float and double results equal the native build's.
  # Debug information in every build: the release executables keep it in a file of their own
  # (cmake/separate-debug-info.cmake); -g changes no generated code.
  add_compile_options(-msse2 -mfpmath=sse -g)
  # Static runtime: the programs need only system DLLs. ASLR and DEP on.
  add_link_options(-static -Wl,--dynamicbase -Wl,--nxcompat)
endif()
