#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RawImage.h"

namespace eng {
class RenderTexture;
}

namespace Game {

// A 2D-animated role model drawn into a render texture that a raw image shows. So far what the story player
// asks of it: the target image, the weapon switch, the motions it plays and giving its texture back.
class RenderToTexturePuppetModel final : public eng::Component {
public:
    static constexpr int TextureSize = 512;

    eng::Ref<eng::ui::RawImage> image;
    bool IsLoadWeapon = true;

    // The motions playing: the one played first (none when the motion starts at once), the motion, and whether
    // they are face motions (played over the body's).
    struct Motion {
        std::optional<std::string> pre;
        std::string motion;
    };
    Motion BodyMotion, FaceMotion;

    // Plays `motion` after `preMotion` (none: at once), on the face when `face`.
    void SetMotion(std::optional<std::string> preMotion, std::string motion, bool face);
    // Gives the render texture back to the shared pool and takes it off the image.
    void ReleaseTexture();
    // The texture drawn into, made on first use (when an image is set).
    const std::shared_ptr<eng::RenderTexture>& Texture() const { return texture_; }

    std::string_view TypeName() const override { return "RenderToTexturePuppetModel"; }
    void Update() override;
    void OnDestroy() override { ReleaseTexture(); }

private:
    std::shared_ptr<eng::RenderTexture> texture_;
};
ENG_RECORD(RenderToTexturePuppetModel, ENG_FIELD(IsLoadWeapon))
ENG_REGISTER_COMPONENT(RenderToTexturePuppetModel)

} // namespace Game
