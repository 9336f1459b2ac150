# mevrat_program_manifest(PROGRAM): writes PROGRAM.exe.manifest, the program's manifest from
# cmake/program.manifest.in, into the current build folder, where its resource script finds it.
function(mevrat_program_manifest program)
  set(MANIFEST_PROGRAM ${program})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program.manifest.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${program}.exe.manifest @ONLY)
endfunction()
