#pragma once

#include <string>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The lobby camera. So far its framing mode, set by the screens that show a model; the framings land with the
// lobby scene.
class LobbyCameraControl : public eng::Component {
public:
    enum class ECameraMode {
        None = 0,
        RoleSelect = 1,
        RoleSelectSkillPreview = 2,
        Equip = 3,
        Skill = 4,
        Pet = 5,
        Store = 6,
        StoreSkillPreview = 7,
        StorePet = 8,
        StoreEquip = 9,
        BattleWin = 10
    };

    ECameraMode CameraMode = ECameraMode::None;

    // Switches the framing for the role or pet shown (ids may be empty).
    void ChangeMode(ECameraMode inMode, const std::string& /*inRoleID*/, const std::string& /*inPetID*/) {
        CameraMode = inMode;
    }

    std::string_view TypeName() const override { return "LobbyCameraControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(LobbyCameraControl)
ENG_REGISTER_COMPONENT(LobbyCameraControl)

} // namespace Game
