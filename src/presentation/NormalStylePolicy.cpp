/*
 * Turns button presses and AI attack ticks into skills, used at once or queued as the runner's
 * next skill. OnUseSkill closes the loop: it remembers the last normal attack, whose combo step
 * then selects the hot key that B uses. Update drops that memory once its deadline passes, after
 * which B starts again from the first hot key.
 */
#include "presentation/NormalStylePolicy.h"

#include <algorithm>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "core/MiscSetting.h"
#include "engine/core/Time.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CharacterSkillButton.h"
#include "presentation/TimeNow.h"

namespace Game {

namespace {

// Gives the zero-based position of the first match, or -1 when the id is absent; callers test for
// >= 0.
int IndexIn(const std::vector<std::string>& list, const std::string& id) {
    const auto it = std::find(list.begin(), list.end(), id);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

} // namespace

Game::CharacterControl* NormalStylePolicy::CharacterControl() const {
    return warriorsStyleControl_ ? warriorsStyleControl_->CharacterControl() : nullptr;
}

void NormalStylePolicy::OnAButtonDown() {
    Game::CharacterControl* fighter = CharacterControl();
    if (!fighter || !fighter->CharacterData || !fighter->CharacterSkillControl) return;
    CharacterSkillControl& runner = *fighter->CharacterSkillControl;
    const auto& normals = fighter->CharacterData->NormalSkillList();
    if (normals.empty()) return;
    const int threshold = fighter->CharacterData->NormalSkillPriority();
    // With a priority of 0 or 1, a press during a skill's start is dropped; from 2 upwards it goes
    // on and uses an attack immediately.
    if (runner.IsSkillStarting() && threshold < 2) return;
    const auto& running = runner.NowSkillStaticData;
    if (!runner.IsSkillUsing() || threshold > 1) {
        int step = 0;
        // The combo advances only from a skill still in motion; otherwise the press restarts at
        // step 0. The step indexes the list directly, so GetNextNormalSkillStep has to return a
        // position inside it.
        if (running && runner.IsSkillInMotion()) step = warriorsStyleControl_->GetNextNormalSkillStep(running->ID);
        warriorsStyleControl_->UseSkill(normals[step], false);
        return;
    }
    // Reached only with a skill in use and a priority of 0 or 1: the attack is queued, and a later
    // press overwrites the one queued before.
    const int step = running ? warriorsStyleControl_->GetNextNormalSkillStep(running->ID) : 0;
    runner.NextSkillStaticData = SkillStaticData::GetStaticData(normals[step]);
}

// Uses the remembered attack's step as an index into the hot keys. With three hot keys, step 2
// gives the third, while step 3 is past the end and gives the first, as does 0 or a negative step.
std::string NormalStylePolicy::GetBSkillIDByAStep() {
    Game::CharacterControl* fighter = CharacterControl();
    if (!fighter || !fighter->CharacterData) return {};
    const auto& hotKeys = fighter->CharacterData->SkillHotKeyList();
    if (hotKeys.empty()) return {};
    const auto step = static_cast<std::size_t>(std::max(0, GetCacheNormalAttackStep()));
    return step < hotKeys.size() ? hotKeys[step] : hotKeys.front();
}

void NormalStylePolicy::OnBButtonDown() {
    Game::CharacterControl* fighter = CharacterControl();
    if (!fighter || !fighter->CharacterData || !fighter->CharacterSkillControl) return;
    CharacterSkillControl& runner = *fighter->CharacterSkillControl;
    if (runner.IsSkillStarting()) return;
    const std::string id = GetBSkillIDByAStep();
    const auto skill = id.empty() ? nullptr : SkillStaticData::GetStaticData(id);
    if (!skill) return;
    if (!runner.IsSkillUsing()) {
        warriorsStyleControl_->UseSkill(id, false);
        return;
    }
    const auto& running = runner.NowSkillStaticData;
    // B queues only behind a normal attack or a charge skill; during another skill the press is
    // dropped.
    if (running && (IndexIn(fighter->CharacterData->NormalSkillList(), running->ID) >= 0 || running->IsChargeSkill()))
        runner.NextSkillStaticData = skill;
}

void NormalStylePolicy::OnUseSkill(const UseSkillInfo& info) {
    Game::CharacterControl* fighter = CharacterControl();
    if (!fighter || !fighter->CharacterData) return;
    const auto skill = info.SkillStaticData();
    if (fighter->CharacterData->GetNormalSkillStep(info.SkillID) > 0) {
        CacheNormalAttackSkill = skill;
        // Each normal attack renews the deadline. With Now() at 10 and a setting of 0.5, the
        // attack is remembered through 10.5 and dropped by the first Update after that.
        _CacheSkillCTime = Now() + MiscSetting::Instance().CacheSkillCTime;
    } else if (!(skill && skill->IsChargeSkill())) {
        // Another kind of skill ends the combo memory at once, while a charge skill leaves both
        // the memory and its deadline untouched.
        CacheNormalAttackSkill.reset();
    }
    DisplaySkillPoint(info);
}

void NormalStylePolicy::DisplaySkillPoint(const UseSkillInfo& info) {
    Game::CharacterControl* fighter = CharacterControl();
    if (!fighter || !fighter->CharacterData || !warriorsStyleControl_) return;
    Game::BattleSkillPointUI* display = warriorsStyleControl_->BattleSkillPointUI();
    if (!display) return;
    // Hot keys are searched first, so a skill in both lists is displayed as a hot key. Hot keys
    // pass their zero-based index, but normal attacks pass index + 1: the first normal attack is
    // sent as 1 with false, the first hot key as 0 with true. A skill in neither list displays
    // nothing.
    if (const int hotKey = IndexIn(fighter->CharacterData->SkillHotKeyList(), info.SkillID); hotKey >= 0) {
        display->DisplaySkillPoint(&info, hotKey, true);
    } else if (const int normal = IndexIn(fighter->CharacterData->NormalSkillList(), info.SkillID); normal >= 0) {
        display->DisplaySkillPoint(&info, normal + 1, false);
    }
}

void NormalStylePolicy::Update() {
    if (CacheNormalAttackSkill && Now() > _CacheSkillCTime) CacheNormalAttackSkill.reset();
}

void NormalStylePolicy::OnAIAttackUpdate() {
    Game::CharacterControl* fighter = CharacterControl();
    // Nothing happens while a skill is in use, so the AI neither queues attacks nor interrupts its
    // own.
    if (!fighter || !fighter->CharacterSkillControl || fighter->CharacterSkillControl->IsSkillUsing()) return;
    fighter->Move(eng::Vector3{});
    if (BattleHUDControl* hud = warriorsStyleControl_->BattleHUDControl()) {
        auto& buttons = hud->CharacterSkillButtons;
        // Walks the buttons from last to first and clicks the first one off cooldown, so later
        // buttons take priority and at most one skill is tried per call.
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
            CharacterSkillButton* button = it->Get();
            // Buttons holding no skill (hidden) are passed over, so that they never stop the fall-back to A.
            if (!button || button->SkillID.empty() || !button->CDTimeControl || button->CDTimeControl->InCoolDown())
                continue;
            button->OnClick();
            return;
        }
    }
    // Without a HUD or a ready button, the attack goes through the control's own A handler, as a
    // press would.
    warriorsStyleControl_->OnAButtonDown();
}

int NormalStylePolicy::GetCacheNormalAttackStep() const {
    return CacheNormalAttackSkill ? CacheNormalAttackSkill->COMBO_STEP : 0;
}

} // namespace Game
