/*
 * Turns pointer events into OnButtonDown and OnButtonUp through one of two paths chosen by
 * ContinueTime. At 0 or less, Update repeats the press and OnPointerUp ends it; above 0, the
 * TimedPress coroutine does both. IsButtonDown is shared by both and blocks a second press until
 * the first has ended.
 */
#include "core/widgets/ButtonControl.h"

#include "engine/core/Time.h"

namespace Game {

void ButtonControl::OnEnable() {
    IsButtonDown = false;
}

void ButtonControl::OnDisable() {
    StopAllCoroutines();
}

void ButtonControl::OnPointerDown(eng::ui::PointerEventData& /*data*/) {
    if (IsButtonDown) return;
    timePressStarted = eng::Time::time();
    IsButtonDown = true;
    // The handler may destroy or deactivate this button, so both are checked before the coroutine
    // starts.
    eng::Ref<ButtonControl> self(this);
    OnButtonDown.Invoke();
    if (self && ContinueTime > 0 && gameObject().activeInHierarchy()) StartCoroutine(TimedPress());
}

void ButtonControl::OnPointerUp(eng::ui::PointerEventData& /*data*/) {
    if (ContinueTime > 0) return;
    if (IsButtonDown) OnButtonUp.Invoke();
    IsButtonDown = false;
}

void ButtonControl::OnPointerExit(eng::ui::PointerEventData& /*data*/) {
    // A finger that slides off keeps the button pressed until it is lifted.
}

void ButtonControl::Update() {
    if (!IsButtonDown || ContinueTime > 0) return;
    const double now = eng::Time::time();
    if (now - timePressStarted <= CheckTime) return;
    // Restarting from now means a long frame raises one repeat, not a burst.
    timePressStarted = now;
    OnButtonDown.Invoke();
}

eng::Routine ButtonControl::TimedPress() {
    co_yield eng::WaitEndOfFrame{};
    OnButtonDown.Invoke();
    co_yield eng::WaitSeconds{ContinueTime};
    OnButtonDown.Invoke();
    if (IsButtonDown) OnButtonUp.Invoke();
    IsButtonDown = false;
}

ENG_RECORD_DEFINE(ButtonControl, ENG_FIELD(CheckTime), ENG_FIELD(ContinueTime))

} // namespace Game
