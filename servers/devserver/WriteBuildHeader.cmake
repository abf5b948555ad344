# Writes the devserver's build header (the project version and the checkout's commit), touching the file only when
# its text changes, so that a build at the same commit compiles nothing again.
execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
    OUTPUT_VARIABLE _commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _failed)
if(_failed OR NOT _commit)
    set(_commit "unknown")
endif()
set(_text "#pragma once\n#define DEVSERVER_PROJECT_VERSION \"${PROJECT_VERSION}\"\n#define DEVSERVER_COMMIT \"${_commit}\"\n")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" _old)
endif()
if(NOT _old STREQUAL _text)
    file(WRITE "${OUTPUT}" "${_text}")
endif()
