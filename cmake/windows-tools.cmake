# The Windows tools beside the product: the end-to-end driver and the demo behind a headless
# `make run`. They use std::thread, which a compiler with the win32 thread model (the
# product's, for Windows XP: cmake/i686-w64-mingw32.cmake) lacks, so they build as a project of
# their own with the toolchain that the product's names, or else with the product's compiler.
include(ExternalProject)
if(MEVRAT_STD_THREAD_TOOLCHAIN)
  set(tools_compiler -DCMAKE_TOOLCHAIN_FILE=${MEVRAT_STD_THREAD_TOOLCHAIN})
else()
  set(tools_compiler -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER})
endif()
ExternalProject_Add(windows-tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/cmake/windows-tools
  BINARY_DIR ${PROJECT_BINARY_DIR}/windows-tools
  CMAKE_ARGS ${tools_compiler} -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
             -DMEVRAT_OUTPUT_DIR=${PROJECT_BINARY_DIR}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  LOG_CONFIGURE ON
  LOG_OUTPUT_ON_FAILURE ON)
