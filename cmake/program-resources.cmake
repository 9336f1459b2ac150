# mevrat_program_resources(PROGRAM [ICON_OPTION...]): what PROGRAM.rc finds in the current
# build folder: res/PROGRAM.ico, drawn at build time by app/res/make_icon.py with the options,
# and PROGRAM.exe.manifest from cmake/program.manifest.in. The resource script is compiled again
# when either of them or generated/version.h changes.
function(mevrat_program_resources program)
  set(icon ${CMAKE_CURRENT_BINARY_DIR}/res/${program}.ico)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/res
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/app/res/make_icon.py ${ARGN} ${icon}
    DEPENDS ${PROJECT_SOURCE_DIR}/app/res/make_icon.py
    COMMENT "Drawing ${program}'s icon")
  set(MANIFEST_PROGRAM ${program})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program.manifest.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${program}.exe.manifest @ONLY)
  set_source_files_properties(${program}.rc PROPERTIES
    OBJECT_DEPENDS "${icon};${PROJECT_BINARY_DIR}/generated/version.h;${CMAKE_CURRENT_BINARY_DIR}/${program}.exe.manifest")
endfunction()
