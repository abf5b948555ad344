# Library sources compiled in batches (GC_SOURCE_BATCHES, on in the shared test build): each batch is one generated
# source that includes a few sources of one folder, so the headers they share are parsed, and the templates they
# share instantiated, once per batch instead of once per source. Release, fuzz and bench builds compile every source
# on its own, which also keeps each source compiling with only its own includes.
#
# gc_source_batches(target root): batches the target's .cpp sources below `root` by their first folder below it
# (src/pets, src/core, ...). A folder's sources are spread over batches of at most GC_SOURCE_BATCH_LINES non-empty
# lines, each source in the highest-hashed batch it still fits in (_gc_assign_batches, cmake/Warnings.cmake), so a
# new source leaves the others where they are. Sources with compile definitions or options of their own, those
# marked GC_COMPILE_ALONE (a source property, set in the scope that calls this), and generated ones (outside `root`)
# compile alone. A hot loop that leans on the library's small inline functions is marked so: in a large batch the
# compiler's limit on the unit's growth leaves those functions as calls.
#
# A batch's sources share one scope: their file-local names (anonymous namespaces, `static`) must differ, as in the
# test batches (docs/building.md). The batch names its sources in ENG_BATCH_SOURCES before it includes them, which
# the component registrations of headers read in place of __BASE_FILE__ (engine/assets/ComponentRegistry.h).
set(GC_SOURCE_BATCH_LINES 2000 CACHE STRING "Non-empty lines of library sources a batch may hold")

function(gc_source_batches target root)
    if(NOT GC_SOURCE_BATCHES)
        return()
    endif()
    get_target_property(_sources ${target} SOURCES)
    set(_folders "")
    foreach(source IN LISTS _sources)
        if(NOT source MATCHES "\\.cpp$" OR NOT IS_ABSOLUTE "${source}")
            continue()
        endif()
        cmake_path(IS_PREFIX root "${source}" NORMALIZE _below)
        if(NOT _below)
            continue()
        endif()
        file(RELATIVE_PATH rel ${root} ${source})
        get_source_file_property(_defs ${source} COMPILE_DEFINITIONS)
        get_source_file_property(_opts ${source} COMPILE_OPTIONS)
        get_source_file_property(_alone ${source} GC_COMPILE_ALONE)
        if(_defs OR _opts OR _alone)
            continue()
        endif()
        string(REGEX REPLACE "/.*" "" folder "${rel}")
        if(folder STREQUAL rel)
            set(folder top)
        endif()
        if(NOT folder IN_LIST _folders)
            list(APPEND _folders ${folder})
            set(_in_${folder} "")
        endif()
        list(APPEND _in_${folder} ${source})
    endforeach()

    set(_out ${CMAKE_BINARY_DIR}/batches/${target})
    set_property(TARGET ${target} PROPERTY JOB_POOL_COMPILE gc_source_batches)
    foreach(folder IN LISTS _folders)
        _gc_source_lines(${root} _in_${folder})
        # Room to spare (a quarter), so that most sources land in their highest-hashed batch.
        math(EXPR batches "(${total} * 4 + ${GC_SOURCE_BATCH_LINES} * 3 - 1) / (${GC_SOURCE_BATCH_LINES} * 3)")
        if(batches GREATER count)
            set(batches ${count})
        endif()
        _gc_assign_batches(${batches} ${GC_SOURCE_BATCH_LINES})
        foreach(batch RANGE 0 ${last})
            set(_members_${batch} "")
            set(_names_${batch} "")
        endforeach()
        math(EXPR _last_source "${count} - 1")
        foreach(i RANGE 0 ${_last_source})
            list(GET _in_${folder} ${i} source)
            list(GET rels ${i} rel)
            list(GET assigned ${i} batch)
            list(APPEND _members_${batch} ${source})
            list(APPEND _names_${batch} ${rel})
        endforeach()
        foreach(batch RANGE 0 ${last})
            if(NOT _members_${batch})
                continue()
            endif()
            list(SORT _members_${batch})
            list(SORT _names_${batch})
            list(JOIN _names_${batch} " " _names)
            set(_text "// Generated (cmake/SourceBatches.cmake): these sources compiled as one.\n")
            string(APPEND _text "#define ENG_BATCH_SOURCES \"${_names}\"\n")
            foreach(source IN LISTS _members_${batch})
                string(APPEND _text "#include \"${source}\"\n")
            endforeach()
            set(_file ${_out}/${folder}_${batch}.cpp)
            # Written only when it changes, so configuring again rebuilds nothing.
            file(CONFIGURE OUTPUT ${_file} CONTENT "${_text}" @ONLY)
            target_sources(${target} PRIVATE ${_file})
            # GCC takes every included source for a header and would warn of each type that holds a file-local
            # one (a routine's frame holding a helper struct), which in a source of its own it does not.
            set_source_files_properties(${_file} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS
                -Wno-subobject-linkage)
            set_source_files_properties(${_members_${batch}} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
        endforeach()
    endforeach()
endfunction()
