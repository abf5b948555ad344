/*
 * Runs the hold-and-release collect skill as a small state machine around _CollectionTime and
 * _NowSkillStep. A press only asks the style control to use the collect skill; collecting begins
 * when that use comes back through OnUseSkill, which sets the time to 0. From then on Update adds
 * time each frame, moves one step on at each threshold and asks for the release at the last one.
 * OnBButtonUp turns the step into a hot-key skill and goes back to idle through StopCollect.
 * OnAIAttackUpdate drives the same press and release for auto-fight.
 */
#include "presentation/CollectSkillStylePolicy.h"

#include <algorithm>

#include "character/data/AttributeData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterDamageControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/EffectControl.h"

namespace Game {

namespace {

// Past this much collection time the fighter's animator must be in a skill state; before it, it may not have
// entered one yet.
constexpr float kSkillStateGrace = 0.1f;

int IndexIn(const std::vector<std::string>& list, const std::string& id) {
    const auto it = std::find(list.begin(), list.end(), id);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

} // namespace

CollectSkillStylePolicy::CollectSkillStylePolicy(Game::WarriorsStyleControl* control) : NormalStylePolicy(control) {
    // Without a fighter, data or row the lists and the collect skill id stay empty, and an empty
    // id makes OnBButtonDown do nothing, so collecting cannot be started from there.
    Game::CharacterControl* fighter = CharacterControl();
    const auto row = fighter && fighter->CharacterData ? fighter->CharacterData->CharacterStaticData() : nullptr;
    SkillTimes = row ? row->CollectTimeList() : std::vector<float>{};
    CollectEffects = row ? row->CollectEfffectList() : std::vector<std::string>{};
    collectSkill_ = row ? row->CollectSkill : std::string();
    // A row that names a collect skill without thresholds collects no steps (release fires hot-key skill 0), and
    // without hot-key skills a release fires nothing; both are data faults, told once per fighter.
    if (row && (SkillTimes.empty() || HotKeys().empty()))
        eng::log::Warning("character {}: collect skill {} has {} thresholds and {} hot-key skills", row->ID,
                          collectSkill_, SkillTimes.size(), HotKeys().size());
}

const std::vector<std::string>& CollectSkillStylePolicy::HotKeys() const {
    static const std::vector<std::string> kNone;
    Game::CharacterControl* fighter = CharacterControl();
    return fighter && fighter->CharacterData ? fighter->CharacterData->SkillHotKeyList() : kNone;
}

// With three hot-key skills, step 1 gives index 1 and step 3 is held at 2. With none the result is
// 0 - 1 = -1, which OnBButtonUp must test before it indexes the list.
int CollectSkillStylePolicy::NowSkillIndex() const {
    return std::min(_NowSkillStep, static_cast<int>(HotKeys().size()) - 1);
}

bool CollectSkillStylePolicy::IsCharacterInCollectionSkill() const {
    Game::CharacterControl* fighter = CharacterControl();
    const CharacterSkillControl* runner = fighter ? fighter->CharacterSkillControl.Get() : nullptr;
    return runner && runner->NowSkillStaticData && !collectSkill_.empty() &&
           runner->NowSkillStaticData->ID == collectSkill_;
}

// Thresholds 0.5 and 1.2 give 0.5 at step 0 and 1.2 - 0.5 + 0.1 = 0.8 at step 1; a step past the
// list gives 0.
float CollectSkillStylePolicy::WaitTime() const {
    const auto step = static_cast<std::size_t>(std::max(0, _NowSkillStep));
    if (step >= SkillTimes.size()) return 0;
    if (step == 0) return SkillTimes.front();
    return SkillTimes[step] - SkillTimes[step - 1] + 0.1f;
}

void CollectSkillStylePolicy::OnBButtonDown() {
    if (!collectSkill_.empty()) GetWarriorsStyleControl()->UseSkill(collectSkill_, false);
}

void CollectSkillStylePolicy::OnBButtonUp() {
    // A release while idle fires nothing, so OnAIStartMove can call this without checking first.
    if (!IsCollectStarted()) return;
    // The step has to be read before StopCollect, which sets it back to 0.
    if (const int index = NowSkillIndex(); index >= 0) {
        const std::string skill = HotKeys()[static_cast<std::size_t>(index)];
        GetWarriorsStyleControl()->UseSkill(skill, true);
    }
    StopCollect();
}

void CollectSkillStylePolicy::OnUseSkill(const UseSkillInfo& info) {
    Game::BattleSkillPointUI* points = GetWarriorsStyleControl()->BattleSkillPointUI();
    if (!collectSkill_.empty() && info.SkillID == collectSkill_) {
        if (points) points->DisplaySkillPoint(nullptr, 0, false, -1);
        // Time 0 is what makes IsCollectStarted true; a collect skill used again while collecting
        // starts over from step 0.
        _CollectionTime = 0;
        _NowSkillStep = 0;
    } else if (const int hotKey = IndexIn(HotKeys(), info.SkillID); hotKey >= 0) {
        if (points) points->DisplaySkillPoint(&info, hotKey, true, -1);
    } else {
        // A skill that is neither the collect skill nor a hot-key skill breaks off the collecting.
        StopCollect();
    }
}

void CollectSkillStylePolicy::Update() {
    Game::WarriorsStyleControl* style = GetWarriorsStyleControl();
    Game::CharacterControl* fighter = CharacterControl();
    if (!fighter) return;
    if (!IsCollectStarted()) {
        // Idle with B held presses again, so a held button starts the collect skill as soon as a
        // use of it succeeds. Idle without B, a collect skill that is still running is stopped.
        if (style->IsBPress()) {
            style->OnBButtonDown();
        } else if (IsCharacterInCollectionSkill() && fighter->CharacterSkillControl) {
            fighter->CharacterSkillControl->StopUsingSkill();
        }
        return;
    }
    if (static_cast<std::size_t>(_NowSkillStep) >= SkillTimes.size()) return;
    Game::CharacterAnimatorControl* animator = fighter->CharacterAnimatorControl();
    // Once past the grace time, a fighter that has left its skill state, or has no animator, loses
    // the collected steps and fires nothing.
    if (_CollectionTime > kSkillStateGrace && !(animator && animator->IsInSkillState())) {
        StopCollect();
        return;
    }
    const float before = _CollectionTime;
    const float attackSpeed =
        fighter->CharacterData && fighter->CharacterData->Attr ? fighter->CharacterData->Attr->ATK_SPEED() : 1.0f;
    // Attack speed shortens the hold: at speed 2 a threshold of 1.0 is reached after half a second
    // of frame time.
    _CollectionTime = before + eng::Time::deltaTime() * attackSpeed;
    const float threshold = SkillTimes[static_cast<std::size_t>(_NowSkillStep)];
    // A threshold met exactly at the end of a frame counts as passed; waiting for the next frame to step strictly
    // past it would never come, and collecting would stall on that step.
    if (!(before < threshold && threshold <= _CollectionTime)) return;
    // The last threshold does not raise the step: with three thresholds, passing the third asks
    // for the release at step 2, which picks hot-key index 2 if there are that many.
    if (static_cast<std::size_t>(_NowSkillStep) + 1 < SkillTimes.size()) {
        GotoNextStep();
    } else {
        style->OnBButtonUp();
    }
}

void CollectSkillStylePolicy::GotoNextStep() {
    // The step is raised first because NowSkillIndex and WaitTime below must describe the new
    // step, while the effect belongs to the threshold just passed: reaching step 1 shows effect 0.
    ++_NowSkillStep;
    if (Game::BattleSkillPointUI* points = GetWarriorsStyleControl()->BattleSkillPointUI())
        points->DisplaySkillPoint(nullptr, NowSkillIndex(), false, WaitTime());
    const auto effect = static_cast<std::size_t>(_NowSkillStep - 1);
    Game::CharacterControl* fighter = CharacterControl();
    if (fighter && effect < CollectEffects.size())
        EffectControl::CreateCollectSkillEffect(CollectEffects[effect], *fighter);
}

void CollectSkillStylePolicy::StopCollect() {
    Game::CharacterControl* fighter = CharacterControl();
    if (fighter && fighter->CharacterDamageControl) fighter->CharacterDamageControl->StopAllCollectEffect();
    // -1 rather than 0 marks idle, since 0 already counts as started.
    _CollectionTime = -1;
    _NowSkillStep = 0;
}

void CollectSkillStylePolicy::OnAIAttackUpdate() {
    Game::WarriorsStyleControl* style = GetWarriorsStyleControl();
    Game::CharacterControl* fighter = CharacterControl();
    if (!fighter) return;
    if (IsCollectStarted()) {
        const Game::BattleSkillPointUI* points = style->BattleSkillPointUI();
        // Without the point display this never releases, and the last threshold in Update ends the
        // collecting instead.
        if (points && points->NowACount >= AIRandomStep) style->OnBButtonUp();
        return;
    }
    if (fighter->CharacterSkillControl && fighter->CharacterSkillControl->IsSkillUsing()) return;
    // The fighter is given a zero move before the press; the pip count for this collect is drawn
    // anew, from 1 to 4, after it.
    fighter->Move(eng::Vector3{});
    style->OnBButtonDown();
    AIRandomStep = eng::Random::Shared().RangeInclusive(1, 4);
}

} // namespace Game
