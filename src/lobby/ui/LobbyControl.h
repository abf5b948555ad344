#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "presentation/LobbyCharacterControl.h"

namespace eng {
class GameObject;
}

namespace Game {

class CharacterControl;
class LobbyCameraControl;
class LobbyEquip3DModelControl;
class LobbyPet3DModelControl;
class LobbyPetPuppetControl;
class PetBehaviorStaticData;
class PetShowStaticData;

// The lobby singleton (apart from the room lobby's GNET::LobbyControl), a component on the lobby's main camera
// object: it hands out the viewers and the lobby camera, keeps the lobby pet id of each account, and plays the
// lobby pet's hourly chime. It exists only while the lobby main screen and a main camera exist.
class LobbyControl : public eng::Component {
public:
    // Suffix of the stored-settings key of an account's lobby pet id (the trailing blank belongs to it).
    static constexpr const char* LobbyPetIDKey = "LobbyPetID ";
    // The device-clock hour of the last chime, one value for every account of the device.
    static constexpr const char* LastChronopherKey = "LastChronopher";
    using ChronopherCallback = std::function<void(std::shared_ptr<PetBehaviorStaticData>, float)>;

    eng::Ref<Game::LobbyPetPuppetControl> LobbyPetPuppetControl;
    eng::Ref<Game::LobbyCharacterControl> _LobbyCharacterControl;
    eng::Ref<Game::LobbyPet3DModelControl> LobbyPet3DModelControl;
    eng::Ref<Game::LobbyEquip3DModelControl> LobbyEquip3DModelControl;
    eng::Ref<Game::LobbyCameraControl> _LobbyCameraControl;
    // Receiver of the hourly chime (the behaviour row and the seconds to play it); set by the pet screens.
    ChronopherCallback OnPlayPetChronopher;

    // The lobby singleton: once the lobby main screen exists, the one on the main camera's object (added there
    // when missing); none without a main camera, and none outside the lobby.
    static LobbyControl* Instance();

    // The signed-in account's lobby pet id (stored under its id + LobbyPetIDKey; the tuning constant
    // "ShowLobbyRoleID" by default).
    static std::string LobbyPetID();
    static void SetLobbyPetID(const std::string& inPetID);
    std::shared_ptr<PetShowStaticData> LobbyPetStaticData() const;

    // The role viewer, added to the main camera's object on first use (none without a main camera).
    Game::LobbyCharacterControl* LobbyCharacterControl();
    // The fighter the role viewer shows, or none.
    Game::CharacterControl* TargetCharacterControl();
    // The lobby camera: held, else the one on the main camera's object, else one added there.
    Game::LobbyCameraControl* LobbyCameraControl();

    // Adds, on this object, each viewer not yet held: the 2D pet viewer, the 3D pet viewer (initialised and
    // hidden) and the weapon viewer (initialised and hidden). May be called again; it adds only what is missing.
    void Init();
    // What the camera frames: the 3D pet in modes Pet and StorePet, the weapon in StoreEquip, else the shown role.
    eng::GameObject* GetNowTarget();
    // The chime routine: a random hourly behaviour row of the lobby pet, delivered with the seconds to play it
    // (the longer of 10 and its voice).
    eng::Routine PlayPetChronopher();

    std::string_view TypeName() const override { return "LobbyControl"; }
    void Awake() override;
    // The account's pet touch count, then (in the lobby state) the chime check.
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateLobby();
    void ChronopherUpdate();
};
ENG_RECORD_DECLARE(LobbyControl)
ENG_REGISTER_COMPONENT(LobbyControl)

} // namespace Game
