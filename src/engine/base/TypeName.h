#pragma once

#include <string>
#include <typeinfo>

namespace eng {

// A C++ type's readable name, with its namespaces ("Game::ItemInfoArgs"); the compiler's own name when it cannot be
// demangled. For log lines and errors, not for keys.
std::string DemangledName(const std::type_info& type);

} // namespace eng
