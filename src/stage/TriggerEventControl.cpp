/*
 * Runs one firing of a trigger area as a routine: wait, message, show, list changes, then
 * switching itself off. TriggerStart is the lock between the trigger event and that routine, so
 * bodies that enter during a firing are ignored. Ended waves activate the area through
 * TriggerActive, and both an activation and the end of a firing make the guide arrow search again.
 */
#include "stage/TriggerEventControl.h"

#include "combat/CharacterControl.h"
#include "content/LocalizationText.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "presentation/ArrowDirection.h"
#include "stage/BattleStageControl.h"
#include "stage/DoorControl.h"
#include "stage/ShowPanel.h"
#include "stage/WaveControl.h"
#include "stage/data/DialogStaticData.h"

namespace Game {

namespace {
CharacterControl* BattleMainPlayer() {
    BattleStageControl* stage = BattleStageControl::Instance();
    return stage ? stage->MainPlayerControl.Get() : nullptr;
}
} // namespace

void TriggerEventControl::TriggerActive() {
    if (CheckCondition()) gameObject().SetActive(true);
}

void TriggerEventControl::OnEnable() {
    // An area can be enabled while the stage has no main player yet; the arrow search is skipped
    // then.
    if (BattleMainPlayer()) ArrowDirection::FindNextOfMainPlayer();
}

bool TriggerEventControl::Accepts(const eng::GameObject& body) const {
    const CharacterControl* main = BattleMainPlayer();
    if (!main) return false;
    const int mainLayer = main->gameObject().layer();
    if (TriggerCamp == CampEnum::PLAYER_CAMP && body.layer() != mainLayer) return false;
    if (TriggerCamp == CampEnum::ENEMY_CAMP && body.layer() == mainLayer) return false;
    // The search goes up through the parents, so a collider on a child object of the main player
    // is turned away too.
    if (!IsMainPlayerCanUse && body.GetComponentInParent<CharacterControl>() == main) return false;
    return true;
}

void TriggerEventControl::OnTriggerEnter(eng::Collider& other) {
    if (TriggerStart || !Accepts(other.gameObject())) return;
    TriggerStart = true;
    StartCoroutine(ProcessTrigger());
}

eng::Routine TriggerEventControl::ProcessTrigger() {
    if (WaitStartSeconds > 0) co_yield eng::WaitSeconds{WaitStartSeconds};
    if (!MessageID.empty()) FloatingUpMessage::ShowMessage(LocalizationText::Get(MessageID));
    if (!BeginShowID.empty()) {
        eng::Routine show = ProcessShow(BeginShowID);
        co_yield std::move(show);
    }
    // The lists wait for the show to end, so doors and waves do not move behind a dialog.
    ApplyLists();
    co_yield eng::WaitSeconds{0.5f};
    gameObject().SetActive(false);
    TriggerStart = false;
    // Searched after the switch-off, so the arrow no longer heads for this area.
    ArrowDirection::FindNextOfMainPlayer();
}

eng::Routine TriggerEventControl::ProcessShow(std::string inShowID) {
    // Unlike a wave's, an area's show plays even when the player skips stories.
    eng::Routine show = ShowPanel::CoBeginShow(DialogStaticData::GetShowData(inShowID), 1);
    co_yield std::move(show);
}

void TriggerEventControl::ApplyLists() {
    for (const auto& entry : DoorList)
        if (DoorControl* door = entry.Get()) door->Change(IgnoreLimit);
    // Areas and objects are flipped by their own active flag, not set: one that is on goes off,
    // and a second firing flips it back.
    for (const auto& entry : TriggerList)
        if (TriggerEventControl* area = entry.Get()) area->gameObject().SetActive(!area->gameObject().activeSelf());
    for (const auto& entry : StartWaveList)
        if (WaveControl* wave = entry.Get()) wave->StartWave();
    for (const auto& entry : ObjectList)
        if (eng::GameObject* object = entry.Get()) object->SetActive(!object->activeSelf());
    for (const auto& entry : AnimatorList)
        if (eng::Animator* animator = entry.Get()) animator->SetTrigger(AnimatorTriggerName);
}

} // namespace Game
