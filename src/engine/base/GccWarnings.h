#pragma once

// g++ 12 reports false positives from std::string, std::vector and std::optional code that it inlines at -O2:
// -Wrestrict when a short literal is copied into a string, -Warray-bounds on buffers a concatenation or an insert
// has already moved, -Wmaybe-uninitialized when a value is assigned into an empty optional. These silence one such
// warning around the statement that triggers it, on g++ only; each use says why beside it.
#if defined(__GNUC__) && !defined(__clang__)
#define ENG_GCC_PRAGMA(text) _Pragma(#text)
#define ENG_GCC_IGNORE_BEGIN(warning) ENG_GCC_PRAGMA(GCC diagnostic push) ENG_GCC_PRAGMA(GCC diagnostic ignored warning)
#define ENG_GCC_IGNORE_END ENG_GCC_PRAGMA(GCC diagnostic pop)
#else
#define ENG_GCC_IGNORE_BEGIN(warning)
#define ENG_GCC_IGNORE_END
#endif
