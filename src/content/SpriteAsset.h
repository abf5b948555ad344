#pragma once

#include <memory>
#include <string>

namespace eng {
class Texture2D;
}

namespace Game {

// A named sprite over a whole texture. Image components refer to a sprite by its name.
class SpriteAsset {
public:
    std::string name;
    std::shared_ptr<const eng::Texture2D> texture;
};

} // namespace Game
