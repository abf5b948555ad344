#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace eng {
class RenderTexture;
}

namespace Game {

// The scene's pool of render textures for 2D figures, on its own scene object "RenderToTextures" made on the first
// request of a scene. Textures given back are handed out again last in, first out; new ones are
// MiscSetting::PuppetRenderSize pixels square with a 24-bit depth buffer. The pool ends with its scene, releasing
// what it holds.
class RenderToTextureControl final : public eng::Component {
public:
    static constexpr const char* ObjectName = "RenderToTextures";

    // Free textures, used from the end.
    std::vector<std::shared_ptr<eng::RenderTexture>> RenderTextures;

    // The current scene's pool, made when there is none.
    static RenderToTextureControl* Instance();
    // The pool, or none when no texture was asked for in this scene.
    static RenderToTextureControl* Existing();

    // The last free texture, or a new one; created (allocated) either way.
    std::shared_ptr<eng::RenderTexture> CreateTexture();

    std::string_view TypeName() const override { return "RenderToTextureControl"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;
};
ENG_RECORD_DECLARE(RenderToTextureControl)
ENG_REGISTER_COMPONENT(RenderToTextureControl)

} // namespace Game
