#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace Game {

class GameCameraControl;

// Shows the main player see-through while something stands between the camera and it: each frame the player's own
// materials are put back, then, when a ray from the camera along its view toward the player meets a scene or enemy
// collider (not one named "block", and one with a renderer), every renderer of the player but its shadow and
// direction arrow wears copies of the settings' TranslucentMaterial.
class CharacterTransparentControl : public eng::Component {
public:
    eng::Ref<Game::GameCameraControl> CameraControl;
    std::vector<eng::Ref<eng::Renderer>> SkinnedMeshRenderer;
    // The renderers wearing the see-through material, with their own materials.
    std::vector<std::pair<eng::Ref<eng::Renderer>, std::vector<std::shared_ptr<eng::Material>>>> TransparentMap;

    // The see-through material of the settings (one per name).
    static std::shared_ptr<eng::Material> TranslucentMaterial();

    std::string_view TypeName() const override { return "CharacterTransparentControl"; }
    void Awake() override;
    void Update() override;

private:
    void Restore();
};
ENG_REGISTER_COMPONENT(CharacterTransparentControl)

} // namespace Game
