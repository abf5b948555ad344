# gc_add_test_groups(target GROUP_SIZE n [PROPERTIES prop value ...]): CTest tests for a GoogleTest executable,
# each running a group of up to n tests in one process: neighbouring small suites together, larger suites in parts.
#
# Starting a sanitizer-built test process costs more than most tests do, so one process per test made the process
# start-up most of the test run. A group's output names each test it ran and each that failed ("[  FAILED  ]");
# run one alone with `bin/<target> --gtest_filter=Suite.Test`. The tests are listed when CTest starts and the
# executable is newer than the last list, as gtest_discover_tests(... DISCOVERY_MODE PRE_TEST) does.
set(GC_TEST_GROUPS_SCAN ${CMAKE_CURRENT_LIST_DIR}/TestGroupsScan.cmake)

function(gc_add_test_groups target)
    cmake_parse_arguments(ARG "" "GROUP_SIZE" "PROPERTIES" ${ARGN})
    set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_groups")
    set(tests_file "${base}_tests.cmake")
    string(CONCAT content
        "if(EXISTS [==[$<TARGET_FILE:${target}>]==])\n"
        "  if(NOT EXISTS [==[${tests_file}]==] OR\n"
        "     NOT [==[${tests_file}]==] IS_NEWER_THAN [==[$<TARGET_FILE:${target}>]==] OR\n"
        "     NOT [==[${tests_file}]==] IS_NEWER_THAN [==[${GC_TEST_GROUPS_SCAN}]==] OR\n"
        "     NOT [==[${tests_file}]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")\n"
        "    set(TEST_EXECUTABLE [==[$<TARGET_FILE:${target}>]==])\n"
        "    set(TEST_PREFIX [==[${target}.]==])\n"
        "    set(TEST_PROPERTIES [==[${ARG_PROPERTIES}]==])\n"
        "    set(GROUP_SIZE ${ARG_GROUP_SIZE})\n"
        "    set(CTEST_FILE [==[${tests_file}]==])\n"
        "    include([==[${GC_TEST_GROUPS_SCAN}]==])\n"
        "  endif()\n"
        "  include([==[${tests_file}]==])\n"
        "else()\n"
        "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
        "endif()\n")
    file(GENERATE OUTPUT "${base}_include.cmake" CONTENT "${content}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
