/*
 * Creates the allied helper fighters for a stage and decides which of them stand on the field,
 * where, and with what AI. Start asks the stage for each fighter, and the answer comes back
 * through a callback to OnHelperArrived or OnHelperFailed. Two lists carry the state: Helpers
 * holds the fighters in arrival order, HelperOrderList holds role ids whose position decides
 * visibility. IsInit compares arrivals plus failures with the expected count, and Update waits for
 * that before it stops any AI. The remaining methods react to stage events by walking Helpers and
 * skipping Refs that no longer resolve.
 */
#include "presentation/HelpersControl.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "character/data/RoleDataAndPetData.h"
#include "combat/CharacterControl.h"
#include "combat/FSMAIControl.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/BloodControl.h"
#include "presentation/CharacterAnimatorControl.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/NetAISetting.h"
#include "rooms/RoomNetworkManager.h"
#include "stage/BattleStageControl.h"
#include "stage/ChallengeLinks.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"

namespace Game {

namespace {

LoadLevelInfo* CurrentLevel() {
    return ClientServices::Current().Get<StageEntry>().CurrentLevel().get();
}

std::shared_ptr<SceneStaticData> CurrentScene() {
    LoadLevelInfo* level = CurrentLevel();
    return level ? level->StaticData() : nullptr;
}

// False when there is no scene row, so such a stage is handled as one whose helpers are present
// from the start.
bool IsFinalWaveScene() {
    const auto scene = CurrentScene();
    return scene && scene->IsAllAIWhenFinalWave();
}

CharacterControl* MainPlayer() {
    BattleStageControl* stage = BattleStageControl::Instance();
    return stage ? stage->MainPlayerControl.Get() : nullptr;
}

// A fighter without battle data gives an empty id.
std::string RoleIdOf(const CharacterControl& fighter) {
    return fighter.CharacterData ? fighter.CharacterData->StaticID : std::string();
}

// A helper on the field is an active object with its bar; a hidden one waits inactive, its bar with it.
void ShowHelper(CharacterControl& fighter, bool shown) {
    fighter.gameObject().SetActive(shown);
    if (BloodControl* bar = fighter.BloodUI.Get()) bar->gameObject().SetActive(shown);
}

// Reads the object's own flag, not whether its parents are active.
bool IsShown(const CharacterControl& fighter) {
    return fighter.gameObject().activeSelf();
}

bool IsInRoom() {
    RoomNetworkManager* room = RoomNetworkManager::Instance();
    return room && room->RoomControl;
}

// In a real-time room the helpers' AI stays off.
void GiveFreshAI(CharacterControl& fighter) {
    // Each new runner has to be switched off again in a room, so the check sits here, where every
    // caller that replaces an AI passes through it.
    if (FSMAIControl* runner = NetAISetting::Instance().SetNewAI(&fighter); runner && IsInRoom())
        runner->SetEnabled(false);
}

} // namespace

// Roles are matched by _id, not by StaticID. The player's own roles are searched first, so they
// win over a helper account that has the same id.
std::shared_ptr<AccountData> HelpersControl::GetCurrentAccountByRole(const RoleData& inRoleData) {
    GameControl* control = GameControl::Existing();
    auto own = control ? control->AccountData() : nullptr;
    if (own)
        for (const auto& [key, role] : own->RoleMap)
            if (role && role->_id == inRoleData._id) return own;
    if (auto helper = ClientServices::Current().Get<ChallengeLinks>().HelperAccountOf(inRoleData._id)) return helper;
    return own;
}

void HelpersControl::InitAtLevelStart() {
    Init();
}

void HelpersControl::Init() {
    BattleStageControl* stage = BattleStageControl::Instance();
    // The stage's own reference is the guard: a second call finds it set and adds no second
    // component.
    if (!stage || stage->HelpersControl) return;
    stage->HelpersControl.Reset(stage->gameObject().AddComponent<HelpersControl>());
}

void HelpersControl::Start() {
    LoadLevelInfo* level = CurrentLevel();
    const auto scene = level ? level->StaticData() : nullptr;
    // Leaving here keeps the expected count at 0, so IsInit holds at once.
    if (!scene || scene->IsAllCharacter == SceneStaticData::NoAllAI) return;
    // The cap applies to entries, not to helpers: with seven entries and one of the first five
    // lacking a role, four helpers are made and the last two entries are not looked at.
    const int entries = std::min(static_cast<int>(level->Helpers.size()), HelperCount);
    int created = 0;
    for (int index = 0; index < entries; ++index) {
        const auto& entry = level->Helpers[static_cast<std::size_t>(index)];
        if (!entry || !entry->RoleData) continue;
        // The count and the order entry must both exist before CreateHelper runs, because it can
        // fail at once and OnHelperFailed then counts the failure and removes the id.
        ++expectedHelpers_;
        const auto& role = entry->RoleData;
        HelperOrderList.push_back(role->StaticID);
        const auto account = GetCurrentAccountByRole(*role);
        // Counts helpers rather than entries: if entry 0 has no role, entries 1 and 2 are the
        // visible ones.
        const bool visible = created < VisibleHelperCount;
        ++created;
        const auto row = role->CharacterStaticData();
        eng::log::Info("RoleName : {}, Visible : {}", row ? row->CHAR_NAME() : role->StaticID, visible);
        CreateHelper(account, role, index, visible);
    }
}

void HelpersControl::CreateHelper(const std::shared_ptr<AccountData>& inAccountData,
                                  const std::shared_ptr<RoleData>& inRoleData, int inIndex, bool isVisibleCharacter) {
    BattleStageControl* stage = BattleStageControl::Instance();
    LoadLevelInfo* level = CurrentLevel();
    CharacterControl* main = MainPlayer();
    if (!inRoleData) return;
    const std::string roleId = inRoleData->StaticID;
    if (!stage || !main || !inAccountData) {
        eng::log::Error("helper {}: no {}; it is not created", roleId,
                        !stage  ? "battle stage"
                        : !main ? "main player"
                                : "owning account");
        // Reported as a failure rather than just dropped; otherwise IsInit would wait for this
        // helper for good.
        return OnHelperFailed(roleId);
    }
    static const std::vector<std::shared_ptr<TeamAttributeInfo>> kNoTeamAttributes;
    // Each call replaces this member, so it holds the data of the latest request, even while
    // earlier fighters are still to arrive.
    CharacterData =
        inRoleData->CreateCharacterData(*inAccountData, level ? level->TeamAttributeInfos : kNoTeamAttributes);
    const auto row = inRoleData->CharacterStaticData();
    // The callback holds a Ref instead of the bare pointer and does nothing if the component no
    // longer resolves when the fighter arrives.
    const eng::Ref<HelpersControl> self(this);
    stage->CreateMainCharacterControl(CharacterData, row ? row->CHAR_NAME() : roleId, &main->gameObject(),
                                      CampEnum::PLAYER_CAMP,
                                      [self, roleId, inIndex, isVisibleCharacter](CharacterControl* fighter) {
                                          HelpersControl* helpers = self.Get();
                                          if (!helpers) return;
                                          if (fighter)
                                              helpers->OnHelperArrived(fighter, inIndex, isVisibleCharacter);
                                          else
                                              helpers->OnHelperFailed(roleId);
                                      });
}

void HelpersControl::OnHelperArrived(CharacterControl* inFighter, int inIndex, bool isVisibleCharacter) {
    CharacterControl& fighter = *inFighter;
    BattleStageControl* stage = BattleStageControl::Instance();
    if (BattleHUDControl* hud = stage ? stage->BattleHUDControl.Get() : nullptr) {
        // The bar is stored in BloodUI before ShowHelper runs at the end, because ShowHelper
        // switches the bar through that reference.
        if (BloodControl* bar = hud->CreateBloodUI(&fighter, fighter.BloodUIHeight)) {
            fighter.BloodUI.Reset(bar);
            bar->SetName("");
            bar->IsAlwaysShow = true;
            bar->gameObject().SetActive(true);
        }
    }
    // inIndex is the place in the level's entry list: entry 0 stands at +1.5 along its own x axis
    // and all others at -1.5.
    const float side = inIndex == 0 ? 1.5f : -1.5f;
    eng::Transform& body = fighter.transform();
    body.SetPosition(body.position() + body.rotation() * eng::Vector3{side, 0, 0});
    GiveFreshAI(fighter);
    Helpers.emplace_back(&fighter);
    // ShowHelper does not touch the pet, so the pet stays off when the helper is shown later.
    if (eng::GameObject* pet = fighter.PetControlObject.Get()) pet->SetActive(false);
    // In a scene whose helpers join at the final wave they wait hidden until then.
    ShowHelper(fighter, isVisibleCharacter && !IsFinalWaveScene());
}

// Erasing the id moves those behind it up one place: if A fails in [A, B, C], C comes to index 1
// and counts as on the field.
void HelpersControl::OnHelperFailed(const std::string& inRoleId) {
    ++failedHelpers_;
    if (const auto it = std::find(HelperOrderList.begin(), HelperOrderList.end(), inRoleId);
        it != HelperOrderList.end())
        HelperOrderList.erase(it);
}

// With three expected, two arrivals and one failure complete the set. Fighters are counted by list
// size, so a Ref that has gone empty still counts.
bool HelpersControl::IsInit() const {
    return static_cast<int>(Helpers.size()) + failedHelpers_ == expectedHelpers_;
}

// In [A, B, C] the ids A and B are on the field and C is not; an id missing from the list is not
// either.
bool HelpersControl::IsOnField(const std::string& inRoleId) const {
    const auto it = std::find(HelperOrderList.begin(), HelperOrderList.end(), inRoleId);
    return it != HelperOrderList.end() && it - HelperOrderList.begin() < VisibleHelperCount;
}

// InitAtFinalWave and OnTransferPoint test opposite conditions, so in a given scene only one of
// them moves the helpers.
void HelpersControl::InitAtFinalWave() {
    if (IsFinalWaveScene()) ResetHelpersPosition();
}

void HelpersControl::OnTransferPoint() {
    if (!IsFinalWaveScene()) ResetHelpersPosition();
}

void HelpersControl::ResetHelpersPosition() {
    CharacterControl* main = MainPlayer();
    float side = 1;
    for (const auto& helper : Helpers) {
        CharacterControl* fighter = helper.Get();
        if (!fighter || fighter->IsDead()) continue;
        const bool visible = IsOnField(RoleIdOf(*fighter));
        eng::log::Info("Reset RoleName : {}, Visible : {}", fighter->gameObject().name(), visible);
        ShowHelper(*fighter, visible);
        // Flipped before use, so the first living helper gets -1 and the next +1. Hidden helpers
        // take a side too, while dead ones are skipped without a flip.
        side = -side;
        // Without a main player the helpers stay where they are, but visibility and AI are still
        // refreshed.
        if (main) {
            const eng::Quaternion rotation = main->transform().rotation();
            fighter->transform().SetPosition(main->transform().position() + rotation * eng::Vector3{side, 0, 0});
            fighter->transform().SetRotation(rotation);
            fighter->m_Rotation = rotation;
        }
        GiveFreshAI(*fighter);
    }
}

void HelpersControl::OnLevelOver() {
    for (const auto& helper : Helpers)
        if (CharacterControl* fighter = helper.Get(); fighter && !fighter->IsDead()) ShowHelper(*fighter, false);
}

// This only disables the runners. RestartAllAI does not enable them again but replaces them, so
// whatever state they held is not resumed.
void HelpersControl::StopAllAI() {
    for (const auto& helper : Helpers)
        if (CharacterControl* fighter = helper.Get(); fighter && !fighter->IsDead() && fighter->FSMAIControl)
            fighter->FSMAIControl->SetEnabled(false);
}

void HelpersControl::RestartAllAI() {
    for (const auto& helper : Helpers)
        if (CharacterControl* fighter = helper.Get(); fighter && !fighter->IsDead()) GiveFreshAI(*fighter);
}

// Unlike the other loops this one includes the dead. It leaves position, visibility and
// HelperOrderList as they are, so the order reached through earlier deaths still applies.
void HelpersControl::Revive() {
    for (const auto& helper : Helpers) {
        CharacterControl* fighter = helper.Get();
        if (!fighter) continue;
        fighter->Init(fighter->CharacterData, CampEnum::PLAYER_CAMP, true);
        fighter->ResetModel();
        fighter->ResetSpeed();
        if (CharacterAnimatorControl* control = fighter->CharacterAnimatorControl())
            if (eng::Animator* animator = control->Animator();
                animator && animator->HasParameter("Revive", eng::AnimatorParameterType::Trigger))
                animator->ResetTrigger("Revive");
        GiveFreshAI(*fighter);
    }
}

void HelpersControl::OnCharacterDead(CharacterControl* inDeadCharacterControl) {
    if (!inDeadCharacterControl) return;
    const bool isHelper = std::any_of(Helpers.begin(), Helpers.end(),
                                      [&](const auto& helper) { return helper.Get() == inDeadCharacterControl; });
    if (!isHelper) return;
    const std::string deadId = RoleIdOf(*inDeadCharacterControl);
    // Moves the dead helper's id to the end and keeps the rest in sequence: if A dies in [A, B,
    // C], the result is [B, C, A] and C now has a place on the field. This has to happen before
    // the IsOnField check below.
    if (const auto it = std::find(HelperOrderList.begin(), HelperOrderList.end(), deadId); it != HelperOrderList.end())
        std::rotate(it, it + 1, HelperOrderList.end());
    // Candidates are taken in arrival order, and at most one is brought in per death.
    for (const auto& helper : Helpers) {
        CharacterControl* reserve = helper.Get();
        if (!reserve || IsShown(*reserve) || reserve->IsDead()) continue;
        eng::log::Info("CharacterDead RoleName : {}, Visible : {}", reserve->gameObject().name(), IsShown(*reserve));
        if (IsOnField(RoleIdOf(*reserve))) ShowHelper(*reserve, true);
        reserve->transform().SetPosition(inDeadCharacterControl->transform().position());
        GiveFreshAI(*reserve);
        return;
    }
}

void HelpersControl::Update() {
    if (!isCreateHelperOK && IsInit()) isCreateHelperOK = true;
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage) return;
    // isStopping remembers that the stop was carried out, so each change of the stage's request
    // acts once, not every frame. A request made during creation is held until all helpers are
    // answered for, since a late arrival would get a fresh AI after the stop.
    if (stage->isStopHelpers && !stage->isStopping && isCreateHelperOK) {
        stage->isStopping = true;
        StopAllAI();
    } else if (!stage->isStopHelpers && stage->isStopping) {
        stage->isStopping = false;
        RestartAllAI();
    }
}

} // namespace Game
