include(${CMAKE_CURRENT_LIST_DIR}/TestGroups.cmake)

# gc_warnings(target): the project's warning set; errors when GC_WERROR is on (CI).
function(gc_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wno-missing-field-initializers)
    if(GC_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# gc_add_sources(target dir): adds every .cpp below dir to target.
function(gc_add_sources target dir)
    file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    target_sources(${target} PRIVATE ${_srcs})
endfunction()

# gc_unity_batches(target dir sources size): compiles the sources in batches of about `size`, each source in the
# batch whose hash of (its path below dir, batch number) is the highest. Unlike batches of neighbours in name order,
# adding a source leaves the others in their batches, except the few that move to a new batch when the count of
# batches grows: a name clash that a new source brings shows in that source's batch, not between two old sources.
# A suite where a batch would pass GC_UNITY_BATCH_LINES lines (of long sources, a step that holds the build's
# tail) gets batches of about three quarters of that instead, each source in the highest-hashed batch it still
# fits in.
function(gc_unity_batches target dir sources size)
    _gc_source_lines(${dir} sources)
    math(EXPR batches "(${count} + ${size} - 1) / ${size}")
    _gc_assign_batches(${batches} ${total})
    set(too_long FALSE)
    foreach(batch RANGE 0 ${last})
        if(filled_${batch} GREATER GC_UNITY_BATCH_LINES)
            set(too_long TRUE)
        endif()
    endforeach()
    if(too_long)
        math(EXPR by_lines "(${total} * 4 + ${GC_UNITY_BATCH_LINES} * 3 - 1) / (${GC_UNITY_BATCH_LINES} * 3)")
        if(by_lines GREATER batches)
            set(batches ${by_lines})
        endif()
        _gc_assign_batches(${batches} ${GC_UNITY_BATCH_LINES})
    endif()
    math(EXPR last_source "${count} - 1")
    foreach(i RANGE 0 ${last_source})
        list(GET sources ${i} source)
        list(GET assigned ${i} best)
        set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP batch${best})
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# _gc_source_lines(dir list_variable), in the caller's scope: sets `rels` (each source's path below dir), `lines` (its
# non-empty lines), `total` and `count`.
macro(_gc_source_lines dir sources)
    set(total 0)
    set(rels "")
    set(lines "")
    foreach(_source IN LISTS ${sources})
        file(RELATIVE_PATH _rel ${dir} ${_source})
        file(STRINGS ${_source} _text)
        list(LENGTH _text _n)
        list(APPEND rels ${_rel})
        list(APPEND lines ${_n})
        math(EXPR total "${total} + ${_n}")
    endforeach()
    list(LENGTH ${sources} count)
endmacro()

# _gc_assign_batches(batches cap), in gc_unity_batches' scope (rels, lines, count): sets `assigned` (each source's
# batch), `last` and filled_<batch> (the lines of each). A source goes to the highest-hashed batch that it fits in
# under `cap` lines (any batch when it is still empty), else to the least filled one.
macro(_gc_assign_batches batches cap)
    math(EXPR last "${batches} - 1")
    foreach(batch RANGE 0 ${last})
        set(filled_${batch} 0)
    endforeach()
    set(assigned "")
    math(EXPR _last_source "${count} - 1")
    foreach(_i RANGE 0 ${_last_source})
        list(GET rels ${_i} _rel)
        list(GET lines ${_i} _n)
        set(_best_hash "")
        set(_best -1)
        set(_least 0)
        foreach(batch RANGE 0 ${last})
            if(filled_${batch} LESS filled_${_least})
                set(_least ${batch})
            endif()
            math(EXPR _after "${filled_${batch}} + ${_n}")
            if(_after GREATER ${cap} AND filled_${batch} GREATER 0)
                continue()
            endif()
            string(MD5 _hash "${_rel}:${batch}")
            if(_best_hash STREQUAL "" OR _hash STRGREATER _best_hash)
                set(_best_hash ${_hash})
                set(_best ${batch})
            endif()
        endforeach()
        if(_best EQUAL -1)
            set(_best ${_least})
        endif()
        math(EXPR filled_${_best} "${filled_${_best}} + ${_n}")
        list(APPEND assigned ${_best})
    endforeach()
endmacro()

# gc_test_suite(name dir [GROUP_SIZE n] [LIBS ...]): one GoogleTest executable from every .cpp below dir; CTest runs
# its tests in groups of up to n tests (default 25), one process a group (cmake/TestGroups.cmake).
function(gc_test_suite name dir)
    cmake_parse_arguments(ARG "" "GROUP_SIZE" "LIBS" ${ARGN})
    if(NOT ARG_GROUP_SIZE)
        set(ARG_GROUP_SIZE 25)
    endif()
    file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT _srcs)
        return()
    endif()
    add_executable(${name} ${_srcs})
    target_link_libraries(${name} PRIVATE gc_test_support ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    gc_warnings(${name})
    # Most of a test source's compile time is code for templates that its neighbours instantiate too (the test
    # framework's assertions, shared pointers, functions, record descriptions); compiled in batches, each batch
    # generates them once. File-local names (anonymous namespaces, static functions) must therefore differ between
    # the sources of a batch.
    if(GC_UNITY_TESTS)
        gc_unity_batches(${name} ${dir} "${_srcs}" 16)
    endif()
    # The batches' compiles share a pool sized by the machine's memory (the top CMakeLists.txt).
    set_property(TARGET ${name} PROPERTY JOB_POOL_COMPILE gc_test_batches)
    # GCC takes a batched source for a header and warns of test classes deriving from file-local fixtures.
    if(GC_UNITY_TESTS)
        target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
    # The test framework's headers are the heaviest part of most test files; each suite parses them once.
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <functional> <map> <memory>
        <optional> <string> <vector>)
    gc_add_test_groups(${name} GROUP_SIZE ${ARG_GROUP_SIZE} PROPERTIES ENVIRONMENT "GC_RESOURCES=${PROJECT_SOURCE_DIR}/resources")
endfunction()
