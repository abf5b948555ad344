/*
 * Runs a cool-down from a single stored end time, NextTime, instead of counting down each frame.
 * The two start methods write it, the queries compare it with the game time, and Update turns the
 * difference into the mask and the text.
 */
#include "presentation/CDTimeControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Game {

namespace {

float GameNow() {
    return static_cast<float>(eng::Time::time());
}

template <class T> void SetShown(const eng::Ref<T>& part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

} // namespace

bool CDTimeControl::InCoolDown() const {
    return GameNow() < NextTime;
}

void CDTimeControl::OnStartCoolDown() {
    if (!InCoolDown()) NextTime = GameNow() + CDTime;
}

void CDTimeControl::StartCoolDown(float seconds) {
    NextTime = GameNow() + std::max(0.0f, seconds);
}

float CDTimeControl::RemainingTime() const {
    return std::max(0.0f, NextTime - GameNow());
}

int CDTimeControl::DisplaySeconds(float secondsLeft) {
    const double value = secondsLeft;
    double whole = std::floor(value);
    const double rest = value - whole;
    // 2.5 has an even whole part and stays 2, while 3.5 goes up to 4; 0.4 gives 0 although the
    // cool-down still runs.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<int>(whole);
}

void CDTimeControl::Update() {
    const float now = GameNow();
    const bool cooling = now < NextTime;
    SetShown(CDMask, cooling);
    if (CDText) CDText->gameObject().SetActive(CDMask ? CDMask->gameObject().activeInHierarchy() : cooling);
    if (!cooling) return;
    const float left = NextTime - now;
    if (CDText) CDText->text = std::to_string(DisplaySeconds(left));
    // A zero length would divide by zero: it counts as a ten-thousandth of a second.
    if (CDMask) CDMask->SetFillAmount(left / (CDTime == 0 ? 0.0001f : CDTime));
}

// NextTime is kept, so the cool-down goes on while the widget is disabled.
void CDTimeControl::OnDisable() {
    SetShown(CDMask, false);
    SetShown(CDText, false);
}

ENG_RECORD_DEFINE(CDTimeControl, ENG_FIELD(CDTime), ENG_FIELD(CDMask), ENG_FIELD(CDText))

} // namespace Game
