#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

// A font asset: its name (the asset path text components refer to it by), the family it stands for and the font
// file's bytes (empty when the asset only names a family; the headless client draws nothing).
class FontAsset {
public:
    std::string name;
    std::string family;
    std::vector<std::uint8_t> bytes;
};

} // namespace Game
