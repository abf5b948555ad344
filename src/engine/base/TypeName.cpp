/*
 * Asks the C++ ABI to demangle a type's name and copies the answer into a string, with the raw
 * name as fallback.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace eng {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = (status == 0 && name) ? name : type.name();
    // The demangler's buffer comes from malloc, so it is released with free; null is fine here.
    std::free(name);
    return out;
}

} // namespace eng
