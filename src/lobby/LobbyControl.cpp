/*
 * Keeps the current lobby controller reachable through Instance and switches the character viewer
 * between hidden and shown. ChangeCharacter passes the mode on to the camera, through the current
 * controller, and to the floor.
 */
#include "lobby/LobbyControl.h"

#include "character/CharacterStaticData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game {

namespace {
eng::Ref<LobbyControl>& Current() {
    static eng::Ref<LobbyControl> instance;
    return instance;
}
} // namespace

void LobbyCharacterControl::HideCharacter() {
    NowCharacter.Reset();
    transform().localPosition = {};
    transform().localRotation = {};
    // The floor effect is destroyed here, while for the character only the reference is dropped.
    if (eng::GameObject* effect = FloorEffect.Get()) eng::Destroy(effect);
    FloorEffect.Reset();
    if (eng::GameObject* holder = CharacterHolder.Get()) holder->SetActive(false);
}

void LobbyCharacterControl::ChangeCharacter(const std::shared_ptr<CharacterStaticData>& inCharacterStaticData,
                                            LobbyCameraControl::ECameraMode inMode, const std::string&) {
    using Mode = LobbyCameraControl::ECameraMode;
    if (!inCharacterStaticData) return;
    if (eng::GameObject* holder = CharacterHolder.Get()) holder->SetActive(true);
    // Mode None shows the holder but leaves pose, camera and floor as they were.
    if (inMode == Mode::None) return;
    // Skill gives no stand pose and the Grid floor, RoleSelectSkillPreview no stand pose and
    // Transparent, Equip the stand pose and None.
    IsStand = inMode != Mode::RoleSelectSkillPreview && inMode != Mode::Skill;
    LobbyControl* lobby = LobbyControl::Instance();
    if (lobby && lobby->LobbyCameraControl)
        lobby->LobbyCameraControl->ChangeMode(inMode, inCharacterStaticData->ID, "");
    if (LobbyFloor) {
        LobbyFloor->SetFloorType(inMode == Mode::Skill                    ? LobbyFloorControl::FloorType::Grid
                                 : inMode == Mode::RoleSelectSkillPreview ? LobbyFloorControl::FloorType::Transparent
                                                                          : LobbyFloorControl::FloorType::None);
    }
}

void LobbyCharacterControl::UseSkill(const std::shared_ptr<SkillStaticData>&) {}

LobbyControl* LobbyControl::Instance() {
    return Current().Get();
}

void LobbyControl::Awake() {
    Current().Reset(this);
}

void LobbyControl::OnDestroy() {
    // If a newer controller has already registered in Awake, destroying the older one must not
    // clear it.
    if (Current().Get() == this) Current().Reset();
}

} // namespace Game
