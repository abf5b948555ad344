# Linker and compiler launcher.
include(CheckLinkerFlag)

# lld links the client's executables in a fraction of the time of the default linker (scripts/setup installs it).
check_linker_flag(CXX -fuse-ld=lld GC_HAVE_LLD)
if(GC_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
else()
    message(WARNING "lld not found: linking with the default linker is much slower (install the lld package)")
endif()

# ccache, when installed, makes rebuilds of unchanged sources and other checkouts of the same tree nearly free.
# Set CMAKE_CXX_COMPILER_LAUNCHER yourself to choose otherwise (an empty value turns it off).
if(NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(GC_CCACHE ccache)
    if(GC_CCACHE)
        set(CMAKE_C_COMPILER_LAUNCHER ${GC_CCACHE})
        set(CMAKE_CXX_COMPILER_LAUNCHER ${GC_CCACHE})
    endif()
endif()

# gc_library_kind: STATIC or SHARED for the engine and the client.
if(GC_SHARED_LIBS)
    set(GC_LIBRARY_KIND SHARED)
    # A shared library must not leave a symbol to its users: a missing link fails where it is made.
    set(GC_SHARED_LINK_OPTIONS -Wl,--no-undefined)
    # An executable is not linked again when only a shared library it uses changed (a new commit's text in the
    # engine, an edited source of a feature folder): the loader binds the library at start-up. A symbol that a
    # library stopped defining fails there, when the executable starts, instead of at a link.
    set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
    # Every object of a shared library is loaded, so a component registered in a header is registered once, by
    # the header's own source, instead of in every source that includes it (engine/assets/ComponentRegistry.h).
    add_compile_definitions(ENG_REGISTER_IN_OWN_SOURCE=1)
    # Inline functions (every template instance and in-class member a source emits) stay inside the library that
    # emits them instead of being exported: the libraries' dynamic symbol tables, their links and each test
    # process's start-up binding shrink, and calls to them bind within the library. Their static locals stay
    # shared between libraries (GCC exports them as unique symbols), and classes keep their type information.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fvisibility-inlines-hidden>)
    # One linker thread: the links run beside other steps, and lld's threads spent more CPU time (most of it in
    # the kernel, on the shared output file) than they saved (libclient.so: 4.5 s of CPU alone, 11 s with 15).
    if(GC_HAVE_LLD)
        add_link_options(-Wl,--threads=1)
    endif()
else()
    set(GC_LIBRARY_KIND STATIC)
    set(GC_SHARED_LINK_OPTIONS)
endif()
