/*
 * Hands the A and B attack buttons to a policy picked from the fighter's data and the king mode.
 * Button events arrive through the listeners that Init adds and go on to the policy. Update calls
 * MakePolicy first, so a changed fighter or mode has its policy before a held A button is
 * repeated. UseSkill and the two step lookups work on the same fighter, either the one set
 * explicitly or the stage's main player.
 */
#include "presentation/WarriorsStyleControl.h"

#include <algorithm>

#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "engine/ui/Listen.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CameraTargetControl.h"
#include "presentation/CollectSkillStylePolicy.h"
#include "presentation/GameCameraControl.h"
#include "presentation/NormalStylePolicy.h"
#include "stage/BattleStageControl.h"

namespace Game {

namespace {

// A null fighter, one without data and one without a row all count as having no collect skill,
// which leads MakePolicy to the normal policy.
bool HasCollectSkill(Game::CharacterControl* fighter) {
    const auto row = fighter && fighter->CharacterData ? fighter->CharacterData->CharacterStaticData() : nullptr;
    return row && !row->CollectSkill.empty();
}

} // namespace

Game::CharacterControl* WarriorsStyleControl::CharacterControl() {
    // The flag tells a fighter set to null from one never set: after SetCharacterControl(nullptr)
    // the result is null, not the main player.
    if (fighterSet_) return fighter_.Get();
    auto* stage = BattleStageControl::Instance();
    return stage ? stage->MainPlayerControl.Get() : nullptr;
}

void WarriorsStyleControl::SetCharacterControl(Game::CharacterControl* fighter) {
    fighter_ = fighter;
    fighterSet_ = true;
    MakePolicy();
}

IWarriorsStylePolicy* WarriorsStyleControl::Policy() {
    // A fighter change is noticed at the top of a frame, never inside a policy's own call.
    if (!policy_) MakePolicy();
    return policy_.get();
}

void WarriorsStyleControl::MakePolicy() {
    Game::CharacterControl* fighter = CharacterControl();
    // An unchanged fighter and mode keep the policy along with its state, which makes the call in
    // each Update cheap.
    if (policy_ && policyFighter_.Get() == fighter && policyKingMode_ == IsKingMode) return;
    // The old policy is closed while it still exists; the assignment below destroys it.
    if (policy_) policy_->OnClose();
    policyFighter_ = fighter;
    policyKingMode_ = IsKingMode;
    // King mode takes the normal policy even for a fighter that has a collect skill.
    if (!IsKingMode && HasCollectSkill(fighter)) {
        policy_ = std::make_unique<CollectSkillStylePolicy>(this);
    } else {
        policy_ = std::make_unique<NormalStylePolicy>(this);
    }
}

Game::BattleSkillPointUI* WarriorsStyleControl::BattleSkillPointUI() {
    // A found component is kept for later calls, while an empty result is looked up again next
    // time. The display's own reference comes before a search through its children, or through
    // this object's when there is no display.
    if (!points_) {
        Game::BattleHUDControl* hud = BattleHUDControl();
        eng::GameObject& root = hud ? hud->gameObject() : gameObject();
        points_.Reset(hud && hud->BattleSkillPointUI ? hud->BattleSkillPointUI.Get()
                                                     : root.GetComponentInChildren<Game::BattleSkillPointUI>(true));
    }
    return points_.Get();
}

void WarriorsStyleControl::Init() {
    // Both the display and Start may call this. The flag keeps a second call from adding the
    // listeners twice, which would run each press twice.
    if (bound_) return;
    bound_ = true;
    if (AButton) {
        eng::ui::Listen(AButton->onPress, *this, &WarriorsStyleControl::OnAButtonPress);
        eng::ui::Listen(AButton->onRelease, *this, &WarriorsStyleControl::OnAButtonUp);
    }
    if (BButton) {
        eng::ui::Listen(BButton->onPress, *this, &WarriorsStyleControl::OnBButtonDown);
        eng::ui::Listen(BButton->onRelease, *this, &WarriorsStyleControl::OnBButtonUp);
    }
}

bool WarriorsStyleControl::UseSkill(const std::string& skillId, bool forced) {
    Game::CharacterControl* fighter = CharacterControl();
    const auto skill = SkillStaticData::GetStaticData(skillId);
    if (!fighter || !fighter->CharacterSkillControl || !skill) return false;
    // With no target chosen, one is picked before the record is built, because GetNowSelect() is
    // read again for it below. Skills marked with CancelAutoSelectTarget go without.
    if (!GameCameraControl::GetNowSelect() && !skill->CancelAutoSelectTarget) {
        BattleStageControl* stage = BattleStageControl::Instance();
        if (Game::GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr)
            camera->CameraTargetControl->OnTargetViewClick();
    }
    auto info = std::make_shared<UseSkillInfo>(skillId, fighter->AttackDirection(skill.get()),
                                               GameCameraControl::GetNowSelect());
    return fighter->CharacterSkillControl->UseSkill(info, false, forced);
}

int WarriorsStyleControl::GetNormalSkillStep(const std::string& skillId) {
    Game::CharacterControl* fighter = CharacterControl();
    if (!fighter || !fighter->CharacterData) return -1;
    const auto& list = fighter->CharacterData->NormalSkillList();
    const auto it = std::find(list.begin(), list.end(), skillId);
    // The result is a place counted from 0, and -1 covers a missing fighter, missing data and an
    // unknown id alike.
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

int WarriorsStyleControl::GetNextNormalSkillStep(const std::string& skillId) {
    Game::CharacterControl* fighter = CharacterControl();
    const int step = GetNormalSkillStep(skillId);
    // A step of 0 or more also proves that the fighter and its data exist, so the last line can
    // use them untested.
    if (step < 0) return 0;
    const auto next = static_cast<std::size_t>(step) + 1;
    // In a list of three, step 0 gives 1 and step 2 wraps to 0.
    return next >= fighter->CharacterData->NormalSkillList().size() ? 0 : static_cast<int>(next);
}

void WarriorsStyleControl::OnAButtonDown() {
    if (auto* policy = Policy()) policy->OnAButtonDown();
}

void WarriorsStyleControl::OnAButtonPress() {
    // Only the button's own press sets the flag, so Update repeats A for a held button but not for
    // direct calls to OnAButtonDown.
    IsAButtonHeld = true;
    OnAButtonDown();
}

void WarriorsStyleControl::OnBButtonDown() {
    if (auto* policy = Policy()) policy->OnBButtonDown();
}

void WarriorsStyleControl::OnBButtonUp() {
    if (auto* policy = Policy()) policy->OnBButtonUp();
}

void WarriorsStyleControl::OnUseSkill(const UseSkillInfo& info) {
    // A hidden group reports nothing, neither to the display nor to its policy.
    if (!gameObject().activeInHierarchy()) return;
    if (Game::BattleHUDControl* hud = BattleHUDControl()) hud->OnUseSkill(info.SkillID);
    if (auto* policy = Policy()) policy->OnUseSkill(info);
}

Game::BattleHUDControl* WarriorsStyleControl::BattleHUDControl() {
    // The display above this object is preferred; the stage's is the fallback for a group placed
    // elsewhere.
    if (auto* hud = gameObject().GetComponentInParent<Game::BattleHUDControl>()) return hud;
    auto* stage = BattleStageControl::Instance();
    return stage ? stage->BattleHUDControl.Get() : nullptr;
}

void WarriorsStyleControl::Start() {
    MakePolicy();
    // The display binds its groups when it sets up; a group used without it binds itself.
    Init();
}

void WarriorsStyleControl::OnAButtonClick() {
    // A click is a whole press and release in one call, so the held flag is not set.
    OnAButtonDown();
    OnAButtonUp();
}

void WarriorsStyleControl::OnBButtonClick() {
    OnBButtonDown();
    OnBButtonUp();
}

void WarriorsStyleControl::Update() {
    MakePolicy();
    Game::CharacterControl* fighter = CharacterControl();
    CharacterSkillControl* runner = fighter ? fighter->CharacterSkillControl.Get() : nullptr;
    // A held button presses again only when the fighter is free or can take a next skill. policy_
    // needs no test because MakePolicy has just filled it.
    if (IsAButtonHeld && runner && (!runner->IsSkillUsing() || runner->IsCanCacheSkill())) policy_->OnAButtonDown();
    policy_->Update();
}

void WarriorsStyleControl::OnDisable() {
    // Cleared so that a group hidden during a press does not go on repeating A when it is shown
    // again.
    IsAButtonHeld = false;
    // The policy is closed and kept: a group shown again goes on with it.
    if (policy_) policy_->OnClose();
}

ENG_RECORD_DEFINE(WarriorsStyleControl, ENG_FIELD(AButton), ENG_FIELD(BButton), ENG_FIELD(ChargeButton),
                  ENG_FIELD(ChangeButton), ENG_FIELD(IsKingMode))

} // namespace Game
