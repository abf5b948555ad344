#pragma once

#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "lobby/LobbyCameraControl.h"
#include "lobby/LobbyFloorControl.h"

namespace eng {
class GameObject;
}

namespace Game {

class CharacterControl;
class CharacterStaticData;
class SkillStaticData;

// The lobby's 3D character viewer: the holder object of the character on show and its floor effect.
class LobbyCharacterControl : public eng::Component {
public:
    eng::Ref<eng::GameObject> CharacterHolder;
    eng::Ref<eng::GameObject> NowCharacter;
    eng::Ref<eng::GameObject> FloorEffect;

    // The floor under the model, and the stand pose handed to the shown role every frame.
    eng::Ref<Game::LobbyFloorControl> LobbyFloor;
    bool IsStand = true;

    // Forgets the character on show, resets the viewer's position and rotation, clears the floor effect and hides
    // the holder.
    void HideCharacter();
    // Shows the role (its worn skin for an empty skin id) in the camera mode: the holder shows, the lobby camera
    // switches and the stand pose and floor follow the mode. The models land with the lobby scene.
    void ChangeCharacter(const std::shared_ptr<CharacterStaticData>& inCharacterStaticData,
                         LobbyCameraControl::ECameraMode inMode, const std::string& inSkinID);
    // Casts the skill on the shown role as a preview; nothing without a row or a role shown.
    void UseSkill(const std::shared_ptr<SkillStaticData>& inStaticData);

    std::string_view TypeName() const override { return "LobbyCharacterControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(LobbyCharacterControl, ENG_FIELD(CharacterHolder), ENG_FIELD(FloorEffect))
ENG_REGISTER_COMPONENT(LobbyCharacterControl)

// The lobby scene's controller; present only while the lobby scene runs.
class LobbyControl : public eng::Component {
public:
    eng::Ref<Game::LobbyCharacterControl> LobbyCharacterControl;
    // The fighter shown in the lobby's model view, or none.
    eng::Ref<Game::CharacterControl> TargetCharacterControl;
    // The lobby camera, or none.
    eng::Ref<Game::LobbyCameraControl> LobbyCameraControl;

    // The lobby controller of the running lobby scene, or none.
    static LobbyControl* Instance();

    std::string_view TypeName() const override { return "LobbyControl"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;
};
ENG_RECORD(LobbyControl, ENG_FIELD(LobbyCharacterControl))
ENG_REGISTER_COMPONENT(LobbyControl)

} // namespace Game
