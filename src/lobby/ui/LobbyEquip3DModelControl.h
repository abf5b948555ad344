#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "lobby/data/LobbyCameraSetting.h"

namespace eng {
class GameObject;
}

namespace Game {

class CharacterStaticData;
class LobbyCameraControl;

// The lobby's 3D weapon viewer, on the main camera's object: shows a character's weapon model (its full model
// path + "_wp") at the origin over the backdrop effect "Effect/FX_UI_WP", framed by the camera in mode StoreEquip.
// Models stay cached by character id until the lobby scene ends; one request at a time is pending.
class LobbyEquip3DModelControl : public eng::Component {
public:
    using ECameraMode = LobbyCameraMode;
    static constexpr const char* LoadFlag = "LobbyEquip3DModelControl.CoLoad3DModel";
    static constexpr const char* BackdropEffect = "Effect/FX_UI_WP";

    // Parents of the weapon models ("Equip3DModel") and of the backdrop ("Equip3DModel_Effect"), at the origin.
    eng::Ref<eng::GameObject> ModelParent;
    eng::Ref<eng::GameObject> EffectParent;
    // The weapon model shown.
    eng::Ref<eng::GameObject> TargetModel;
    std::map<std::string, eng::Ref<eng::GameObject>> _3DModelMap;
    // Character of the pending load; none when none.
    std::shared_ptr<Game::CharacterStaticData> NowLoadingStaticData;

    // Makes the parents when missing; making the backdrop's parent also loads the backdrop.
    void Init();
    void HideEquip();
    // Shows a character's weapon (ResetPart has no effect); a missing row or an empty id is ignored.
    void ChangeEquip(std::shared_ptr<Game::CharacterStaticData> inCharacterStaticData, ECameraMode inMode,
                     bool ResetPart = false);
    eng::Routine CoLoad3DModel(std::shared_ptr<Game::CharacterStaticData> inCharacterStaticData, bool IsShowLoading,
                               std::function<void()> inCallback);
    Game::LobbyCameraControl* LobbyCamera() const;

    std::string_view TypeName() const override { return "LobbyEquip3DModelControl"; }
    bool WantsUpdate() const override { return false; }

private:
    static eng::Routine Load(eng::Ref<LobbyEquip3DModelControl> self,
                             std::shared_ptr<Game::CharacterStaticData> inCharacterStaticData, bool IsShowLoading,
                             std::function<void()> inCallback);
};
ENG_RECORD_DECLARE(LobbyEquip3DModelControl)
ENG_REGISTER_COMPONENT(LobbyEquip3DModelControl)

} // namespace Game
