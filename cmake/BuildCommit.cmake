# Run at build time (cmake -DSOURCE_DIR=... -DOUTPUT=... -P BuildCommit.cmake): writes the source that defines
# eng::CommandLine::Commit() with the checkout's commit, "-dirty" after it when tracked files differ from it. The
# file is rewritten only when the text changes, so an unchanged commit rebuilds nothing.
execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR commit STREQUAL "")
    set(commit "unknown")
else()
    execute_process(COMMAND git -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
        OUTPUT_VARIABLE changes ERROR_QUIET)
    if(NOT changes STREQUAL "")
        string(APPEND commit "-dirty")
    endif()
endif()
set(text "// Written by cmake/BuildCommit.cmake at build time.\n#include \"engine/base/CommandLine.h\"\n\n"
         "const char* eng::CommandLine::Commit() {\n    return \"${commit}\";\n}\n")
set(old "")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
    file(WRITE "${OUTPUT}" "${text}")
endif()
