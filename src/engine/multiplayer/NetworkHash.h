#pragma once

#include <cstdint>
#include <string_view>

namespace eng::mp {

// The id of a command or call: h = h * 31 + c over the text's characters, from 0, with 32-bit wrap-around.
constexpr std::uint32_t NetworkHash(std::string_view inText) {
    std::uint32_t hash = 0;
    for (const char c : inText)
        hash = hash * 31u + static_cast<std::uint32_t>(static_cast<signed char>(c));
    return hash;
}

// The text of a command or call id: class name, ":", kind ("Cmd" or "Rpc"), ":", method name.
constexpr std::uint32_t NetworkMethodHash(std::string_view inClass, std::string_view inKind,
                                          std::string_view inMethod) {
    std::uint32_t hash = 0;
    const auto add = [&hash](std::string_view part) {
        for (const char c : part)
            hash = hash * 31u + static_cast<std::uint32_t>(static_cast<signed char>(c));
    };
    add(inClass);
    add(":");
    add(inKind);
    add(":");
    add(inMethod);
    return hash;
}

} // namespace eng::mp
