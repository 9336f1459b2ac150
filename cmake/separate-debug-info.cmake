# Release executables without symbols: after the link, the debug information moves to
# <exe>.debug beside the executable, which keeps only a link to it (with a checksum), where
# gdb finds it.
function(mevrat_separate_debug_info target)
  set(exe $<TARGET_FILE:${target}>)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${exe} ${exe}.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=${exe}.debug ${exe}
    VERBATIM)
endfunction()
