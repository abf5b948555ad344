/*
 * Runs the lobby's 3D side from a component on the main camera: it creates the character, camera,
 * pet and equipment controls, tells which model is framed, and plays the hourly pet chime.
 * Instance creates the component on demand, and Init adds the pet and equipment controls and
 * connects the chime handler. Each frame Update leads through UpdateLobby to ChronopherUpdate,
 * which starts the chime routine at most once for an hour; the routine passes the chosen row to
 * OnPlayPetChronopher.
 */
#include "lobby/ui/LobbyControl.h"

#include <algorithm>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "core/model/GameControl.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/storage/StoredSettings.h"
#include "lobby/ui/LobbyEquip3DModelControl.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "pets/PetPuppetControl.h"
#include "pets/data/PetBehaviorStaticData.h"
#include "pets/data/PetShowStaticData.h"
#include "presentation/LobbyCameraControl.h"
#include "presentation/LobbyPet3DModelControl.h"
#include "presentation/LobbyPetPuppetControl.h"
#include "presentation/SoundControl.h"

namespace Game {

namespace {
eng::Ref<LobbyControl>& Current() {
    static eng::Ref<LobbyControl> instance;
    return instance;
}

eng::GameObject* MainCameraObject() {
    eng::Camera* camera = eng::Camera::main();
    return camera ? &camera->gameObject() : nullptr;
}

// Putting the account ID in front gives each account on a device its own lobby pet. Without an
// account the key is LobbyPetIDKey alone.
std::string PetKey() {
    GameControl* control = GameControl::Existing();
    const auto account = control ? control->AccountData() : nullptr;
    return (account ? account->ID() : std::string()) + LobbyControl::LobbyPetIDKey;
}

// Text of nothing but whitespace gives "". For " hello \n" the first kept index is 1 and the last
// is 5, so 5 characters are copied.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
} // namespace

// Creates the component only while the lobby main panel is live and a main camera exists.
// Otherwise it returns the instance already held, or null, so callers must check the result.
LobbyControl* LobbyControl::Instance() {
    if (!Current() && LobbyMainUIControl::Live()) {
        eng::GameObject* camera = MainCameraObject();
        if (!camera) return nullptr;
        Current().Reset(camera->GetOrAddComponent<LobbyControl>());
    }
    return Current().Get();
}

std::string LobbyControl::LobbyPetID() {
    return eng::StoredSettings::Instance().GetString(PetKey(), CharacterStaticData::InitShowLobbyRoleID());
}

void LobbyControl::SetLobbyPetID(const std::string& inPetID) {
    eng::StoredSettings::Instance().SetString(PetKey(), inPetID);
}

std::shared_ptr<PetShowStaticData> LobbyControl::LobbyPetStaticData() const {
    return PetShowStaticData::GetPetStaticData(LobbyPetID());
}

Game::LobbyCharacterControl* LobbyControl::LobbyCharacterControl() {
    if (!_LobbyCharacterControl) {
        if (eng::GameObject* camera = MainCameraObject())
            _LobbyCharacterControl.Reset(camera->AddComponent<Game::LobbyCharacterControl>());
    }
    return _LobbyCharacterControl.Get();
}

// Reads the field directly instead of calling LobbyCharacterControl(), so that asking for the
// shown character does not create a viewer.
CharacterControl* LobbyControl::TargetCharacterControl() {
    Game::LobbyCharacterControl* viewer = _LobbyCharacterControl.Get();
    return viewer ? viewer->TargetCharacter.Get() : nullptr;
}

Game::LobbyCameraControl* LobbyControl::LobbyCameraControl() {
    if (!_LobbyCameraControl) {
        if (eng::GameObject* camera = MainCameraObject())
            _LobbyCameraControl.Reset(camera->GetOrAddComponent<Game::LobbyCameraControl>());
    }
    return _LobbyCameraControl.Get();
}

// Each part is guarded by its own reference, so a repeated call adds no second component. The pet
// and equipment controls are hidden right after their Init, so neither model shows until something
// asks for it.
void LobbyControl::Init() {
    if (!LobbyPetPuppetControl) LobbyPetPuppetControl.Reset(gameObject().AddComponent<Game::LobbyPetPuppetControl>());
    // The home panel's 2D pet hears the hourly chime unless a pet screen took it.
    if (LobbyMainUIControl* home = LobbyMainUIControl::Live(); home && !OnPlayPetChronopher) {
        if (PetPuppetControl* pet = home->PetPuppet.Get()) {
            // The handler can outlive the home panel, so it keeps a reference and does nothing
            // once the pet is gone.
            OnPlayPetChronopher = [ref = eng::Ref<PetPuppetControl>(pet)](std::shared_ptr<PetBehaviorStaticData> row,
                                                                          float wait) {
                if (PetPuppetControl* target = ref.Get()) target->OnPlayPetChronopher(std::move(row), wait);
            };
        }
    }
    if (!LobbyPet3DModelControl) {
        auto* pets = gameObject().AddComponent<Game::LobbyPet3DModelControl>();
        LobbyPet3DModelControl.Reset(pets);
        pets->Init();
        pets->HidePet();
    }
    if (!LobbyEquip3DModelControl) {
        auto* weapons = gameObject().AddComponent<Game::LobbyEquip3DModelControl>();
        LobbyEquip3DModelControl.Reset(weapons);
        weapons->Init();
        weapons->HideEquip();
    }
}

// Chooses the model by camera mode: Pet and StorePet give the pet, StoreEquip the weapon, and the
// rest, including Equip and None, the character. Gives null when that model is not there.
eng::GameObject* LobbyControl::GetNowTarget() {
    Game::LobbyCameraControl* camera = LobbyCameraControl();
    const LobbyCameraMode mode = camera ? camera->CameraMode : LobbyCameraMode::None;
    if (mode == LobbyCameraMode::Pet || mode == LobbyCameraMode::StorePet) {
        Game::LobbyPet3DModelControl* pets = LobbyPet3DModelControl.Get();
        return pets ? pets->TargetPetModel.Get() : nullptr;
    }
    if (mode == LobbyCameraMode::StoreEquip) {
        Game::LobbyEquip3DModelControl* weapons = LobbyEquip3DModelControl.Get();
        return weapons ? weapons->TargetModel.Get() : nullptr;
    }
    CharacterControl* shown = TargetCharacterControl();
    return shown ? &shown->gameObject() : nullptr;
}

void LobbyControl::Awake() {
    // The first component to wake becomes the shared instance; a later one does not displace it.
    if (!Current()) Current().Reset(this);
}

void LobbyControl::Update() {
    GameControl* control = GameControl::Existing();
    if (!control) return;
    if (const auto account = control->AccountData(); account && account->Info) account->Info->UpdateTouchHeadByTime();
    UpdateLobby();
}

void LobbyControl::UpdateLobby() {
    GameControl* control = GameControl::Existing();
    if (control && control->CurrentGameState() == GameControl::GameState::LobbyState) ChronopherUpdate();
}

// Runs each frame but acts only in the first minute of an hour. At 14:00 with 13 stored, it stores
// 14 and starts the chime; further frames in that minute find 14 and return. The hour is kept in
// the stored settings, so a restart within the minute does not chime again.
void LobbyControl::ChronopherUpdate() {
    // The device's own clock, not the game clock: the chime follows the player's day.
    const eng::DateTime now = eng::CurrentClock().LocalNow();
    if (now.Minute() != 0) return;
    eng::StoredSettings& settings = eng::StoredSettings::Instance();
    if (settings.GetInt(LastChronopherKey, -1) == now.Hour()) return;
    settings.SetInt(LastChronopherKey, now.Hour());
    StartCoroutine(PlayPetChronopher());
}

eng::Routine LobbyControl::PlayPetChronopher() {
    // Relies on the hourly behaviour types being consecutive from Time_0000: at 14:00 the type is
    // Time_0000 + 14.
    const int type = PetBehaviorStaticData::Time_0000 + eng::CurrentClock().LocalNow().Hour();
    const auto row = PetBehaviorStaticData::GetRandomStaticData(LobbyPetID(), type);
    if (!row) co_return;
    constexpr float MinWait = 10;
    if (row->VoiceFile.empty()) {
        if (OnPlayPetChronopher) OnPlayPetChronopher(row, MinWait);
        co_return;
    }
    // The voice's length arrives through the sound service (0 when it could not play).
    auto length = std::make_shared<std::pair<bool, float>>(false, 0.0f);
    // The result is shared between the callback and this routine, so the callback can still write
    // to it if the routine has ended first.
    SoundControl::PlayDialogSound(Trim(row->VoiceFile), 0, [length](float seconds, eng::AudioSource*) {
        *length = {true, seconds};
    });
    // Waits on the flag and not on the length, because a voice that could not play reports 0 and
    // would never end the wait.
    while (!length->first)
        co_yield eng::WaitEndOfFrame{};
    // The handler is tested only now, since a screen may have replaced or cleared it during the
    // wait. A voice of 4 seconds gives a wait of 10, one of 12.5 seconds gives 12.5.
    if (OnPlayPetChronopher) OnPlayPetChronopher(row, std::max(MinWait, length->second));
}

void LobbyControl::OnDestroy() {
    // Only the shared instance clears the handler and the reference; the end of another copy must
    // leave the current one in place.
    if (Current().Get() != this) return;
    OnPlayPetChronopher = nullptr;
    Current().Reset();
}

ENG_RECORD_DEFINE(LobbyControl)

} // namespace Game
