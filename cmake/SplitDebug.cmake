# gc_split_debug(target): after each link, the executable's debug information moves to "<executable>.debug"
# beside it and the executable keeps a debug link to that file (gdb and the other debuggers follow it), so a
# RelWithDebInfo game-client is a few tens of MB instead of most of a gigabyte. GC_SPLIT_DEBUG (default on, off
# in the sanitizer and fuzz builds, whose executables are for the tests) turns it off.
if(GC_SANITIZE OR GC_FUZZ)
    set(_gc_split_default OFF)
else()
    set(_gc_split_default ON)
endif()
option(GC_SPLIT_DEBUG "Move the executables' debug information into <executable>.debug beside them" ${_gc_split_default})

function(gc_split_debug target)
    if(NOT GC_SPLIT_DEBUG OR NOT CMAKE_OBJCOPY OR NOT CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Debug)$")
        return()
    endif()
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> $<TARGET_FILE:${target}>.debug
        COMMAND ${CMAKE_OBJCOPY} --strip-debug --add-gnu-debuglink=$<TARGET_FILE:${target}>.debug
                $<TARGET_FILE:${target}>
        COMMENT "Moving the debug information of ${target} to ${target}.debug"
        VERBATIM)
endfunction()
