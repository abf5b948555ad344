#pragma once

#include <string_view>

namespace eng::detail {

// The unqualified name of T at compile time ("Image" for eng::Image), read from the compiler's function
// signature text.
template <class T> constexpr std::string_view ShortTypeName() {
    std::string_view p = __PRETTY_FUNCTION__;
    const std::size_t start = p.find("T = ") + 4;
    const std::size_t end = p.find_first_of(";]", start);
    std::string_view name = p.substr(start, end - start);
    const std::size_t colon = name.rfind("::");
    return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

} // namespace eng::detail
