/*
 * Shows a popup whose number runs from an old value to a new one. Show builds a separate popup for
 * each call, fills in the difference text, hides the object and hands the rest to a coroutine.
 * That coroutine waits out the delay, reveals the popup, counts, lingers, triggers the exit
 * animation and closes it. The popup can be destroyed during any of these waits, so the reference
 * is tested after each one before it is used.
 */
#include "core/ui/FightValueUpMessageUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ui/CanvasControl.h"
#include "core/ui/ToastClip.h"
#include "core/ui/UiAssetLoader.h"
#include "core/ui/UiRoutineHost.h"
#include "core/ui/UiText.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/UIAnimation.h"

namespace Game {

namespace {

// Shared by the clip added in OnAwake and the wait before OnClose, so that the popup is destroyed
// when its exit has had its time; change both together.
constexpr float kExitSeconds = 0.3f;

void ShowValue(FightValueUpMessageUI& popup, std::int64_t value) {
    if (popup.Number) popup.Number->text = std::to_string(value);
}

eng::Routine CoCount(eng::Ref<FightValueUpMessageUI> ref, std::int64_t from, std::int64_t to, float delay) {
    if (delay > 0) co_yield eng::WaitSeconds{delay};
    if (!ref) co_return;
    ref->gameObject().SetActive(true);
    ShowValue(*ref, from);
    co_yield eng::WaitSeconds{0.5f};
    if (!ref) co_return;
    // The step is fixed once, from the frame time at this moment, and is a positive amount for
    // both directions.
    const std::int64_t step =
        FightValueUpMessageUI::CountStep(to > from ? to - from : from - to, ref->演出時間, eng::Time::deltaTime());
    std::int64_t shown = from;
    while (shown != to) {
        // The clamp makes the last step land exactly on the target, which is what ends the loop:
        // from 0 to 50 in steps of 20 it shows 20, 40, 50. Equal values skip the loop.
        shown = to > from ? std::min(to, shown + step) : std::max(to, shown - step);
        ShowValue(*ref, shown);
        co_yield eng::WaitFixedStep{};
        if (!ref) co_return;
    }
    co_yield eng::WaitSeconds{ref->演出完後的停留時間};
    if (!ref) co_return;
    if (auto* animation = ref->gameObject().GetComponent<eng::ui::UIAnimation>()) animation->SetTrigger("Out");
    co_yield eng::WaitSeconds{kExitSeconds};
    if (ref) ref->OnClose();
}

} // namespace

// Divides the difference over the frames that fit in the counting time: 1000 in 1 s at 0.02 s a
// frame is 50 steps of 20. Without a positive time or frame length the whole difference is one
// step. The result is at least 1, so the count makes progress even when the difference is zero.
std::int64_t FightValueUpMessageUI::CountStep(std::int64_t difference, float countSeconds, float frameSeconds) {
    if (countSeconds <= 0 || frameSeconds <= 0) return std::max<std::int64_t>(1, difference);
    // Single precision, as the counting time and frame time are.
    const float steps = countSeconds / frameSeconds;
    const float step = static_cast<float>(difference) / steps;
    // Small differences finish early: 30 over 50 steps would be 0.6 and becomes 1, so 30 steps are
    // enough. Written as a negation so that a NaN also ends up here.
    if (!(step >= 1.0f)) return 1;
    // Just below the largest 64-bit value, about 9.22e18; converting a larger float to the integer
    // type would be undefined.
    if (step >= 9.0e18f) return difference;
    return static_cast<std::int64_t>(step);
}

void FightValueUpMessageUI::OnAwake() {
    ToastClip::Add(gameObject(), "Out", kExitSeconds);
}

void FightValueUpMessageUI::Show(std::int64_t inBaseNumber, std::int64_t inTargetNumber, float inDelayTime) {
    CanvasControl* main = CanvasControl::Instance();
    eng::GameObject* object = UiAssetLoader::InstantiateUnder(Name, main ? &main->gameObject() : nullptr);
    if (!object) return;
    auto* popup = object->GetComponent<FightValueUpMessageUI>();
    if (!popup) {
        object->SetActive(false);
        eng::Destroy(object);
        return;
    }
    const bool drop = inTargetNumber < inBaseNumber;
    const std::int64_t difference = drop ? inBaseNumber - inTargetNumber : inTargetNumber - inBaseNumber;
    // Entry 0 of CustomColor is for a rise or no change, entry 1 for a drop. If the list is too
    // short, the text keeps the colour of its template.
    const std::size_t colour = drop ? 1 : 0;
    if (popup->AddNumber) {
        popup->AddNumber->text = UiText::GetFormat(drop ? "UI_FightingValueDown" : "UI_FightingValueUp", difference);
        if (colour < popup->CustomColor.size()) popup->AddNumber->color = popup->CustomColor[colour];
    }
    object->SetActive(false);
    // The popup has just been deactivated, so the coroutine runs on a separate host and
    // reactivates the popup itself after the delay.
    UiRoutineHost::Start(CoCount(eng::Ref<FightValueUpMessageUI>(popup), inBaseNumber, inTargetNumber, inDelayTime));
}

void FightValueUpMessageUI::OnClose() {
    eng::Destroy(&gameObject());
}

ENG_RECORD_DEFINE(FightValueUpMessageUI, ENG_FIELD(Number), ENG_FIELD(AddNumber), ENG_FIELD(演出時間),
                  ENG_FIELD(演出完後的停留時間), ENG_FIELD(CustomColor))

} // namespace Game
