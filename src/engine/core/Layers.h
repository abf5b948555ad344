#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

// The 32 object layers and their names. Layers 0 to 5 have the usual built-in names ("Default", ...,
// "UI" = 5); the game names the rest.
class Layers {
public:
    static constexpr int kCount = 32;
    static const std::string& Name(int layer);
    // -1 when no layer has the name.
    static int FromName(std::string_view name);
    static void SetName(int layer, std::string name);
    // A mask of the named layers; unknown names are skipped.
    static std::uint32_t Mask(std::initializer_list<std::string_view> names);
};

} // namespace eng
