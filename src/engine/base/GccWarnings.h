#pragma once

// g++ 12 reports false positives from std::string and std::optional code that it inlines at -O2 (a short literal
// copied into a string, a concatenation's moved temporaries, a value assigned into an empty optional). These
// silence them around the statement that triggers one, on g++ only; each use says why beside it.
#if defined(__GNUC__) && !defined(__clang__)
#define ENG_GCC_PRAGMA(text) _Pragma(#text)
#define ENG_GCC_IGNORE_BEGIN(warning) ENG_GCC_PRAGMA(GCC diagnostic push) ENG_GCC_PRAGMA(GCC diagnostic ignored warning)
// String code: one false positive comes out as any of these, depending on the build's flags, and silencing one
// brings out the next.
#define ENG_GCC_IGNORE_STRING_BEGIN                                                                                    \
    ENG_GCC_IGNORE_BEGIN("-Wrestrict")                                                                                 \
    ENG_GCC_PRAGMA(GCC diagnostic ignored "-Warray-bounds")                                                            \
    ENG_GCC_PRAGMA(GCC diagnostic ignored "-Wstringop-overflow")                                                       \
    ENG_GCC_PRAGMA(GCC diagnostic ignored "-Wstringop-overread")
#define ENG_GCC_IGNORE_END ENG_GCC_PRAGMA(GCC diagnostic pop)
#else
#define ENG_GCC_IGNORE_BEGIN(warning)
#define ENG_GCC_IGNORE_STRING_BEGIN
#define ENG_GCC_IGNORE_END
#endif
