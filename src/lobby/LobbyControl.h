#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "lobby/LobbyEquip3DModelControl.h"
#include "lobby/LobbyPet3DModelControl.h"

namespace eng {
class GameObject;
}

namespace Game {

class CharacterControl;

// The lobby's 3D character viewer: the holder object of the character on show and its floor effect.
class LobbyCharacterControl : public eng::Component {
public:
    eng::Ref<eng::GameObject> CharacterHolder;
    eng::Ref<eng::GameObject> NowCharacter;
    eng::Ref<eng::GameObject> FloorEffect;

    // Forgets the character on show, resets the viewer's position and rotation, clears the floor effect and hides
    // the holder.
    void HideCharacter();

    std::string_view TypeName() const override { return "LobbyCharacterControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(LobbyCharacterControl, ENG_FIELD(CharacterHolder), ENG_FIELD(FloorEffect))
ENG_REGISTER_COMPONENT(LobbyCharacterControl)

// The lobby scene's controller; present only while the lobby scene runs.
class LobbyControl : public eng::Component {
public:
    eng::Ref<Game::LobbyCharacterControl> LobbyCharacterControl;
    // The pet and equipment viewers; none until the lobby scene holds them.
    eng::Ref<Game::LobbyPet3DModelControl> LobbyPet3DModelControl;
    eng::Ref<Game::LobbyEquip3DModelControl> LobbyEquip3DModelControl;
    // The fighter shown in the lobby's model view, or none.
    eng::Ref<Game::CharacterControl> TargetCharacterControl;

    // The lobby controller of the running lobby scene, or none.
    static LobbyControl* Instance();
    // Readies the viewers; called once by the main screen's entry sequence. The least form does nothing.
    void Init() {}

    std::string_view TypeName() const override { return "LobbyControl"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;
};
ENG_RECORD(LobbyControl, ENG_FIELD(LobbyCharacterControl))
ENG_REGISTER_COMPONENT(LobbyControl)

} // namespace Game
