/*
 * Play starts the Roll coroutine, which fires the animator's step trigger and shows fresh digits
 * on each tick, then puts the final digit on Value1 and calls back. Update starts a trial roll
 * when Test is set. One roll at a time per wheel: rolls share ScrollCount and both texts.
 */
#include "events/ui/LuckyCatAutoScroll.h"

#include <utility>

#include "core/MathHelper.h"
#include "engine/anim/Animator.h"
#include "engine/assets/BindByPath.h"
#include "engine/base/Log.h"

namespace Game {

namespace {

std::string RandomDigit() {
    return std::to_string(MathHelper::RandomInt(0, 9, true));
}

} // namespace

void LuckyCatAutoScroll::Awake() {
    eng::BindByPath(*this);
    // An animator already bound wins; the one on the same object is the fallback.
    if (!WheelAnimator) WheelAnimator.Reset(gameObject().GetComponent<eng::Animator>());
}

void LuckyCatAutoScroll::Update() {
    if (!Test) return;
    Test = false;
    Play("0", 3.0f, [] { eng::log::Debug("ScorllENd"); });
}

void LuckyCatAutoScroll::Play(const std::string& finalDigit, float seconds, std::function<void()> done) {
    if (!done) return;
    StartCoroutine(Roll(finalDigit, seconds, std::move(done)));
}

eng::Routine LuckyCatAutoScroll::Roll(std::string finalDigit, float seconds, std::function<void()> done) {
    ScrollCount = 0;
    float elapsed = 0;
    ShowRandomDigits();
    // The length rounds up to whole ticks: 2.3 s gives 12 ticks, so the wheel rests after about
    // 2.4 s.
    while (elapsed < seconds) {
        Trigger("Scroll");
        ++ScrollCount;
        elapsed += TickSeconds;
        co_yield eng::WaitSeconds{TickSeconds};
        ShowRandomDigits();
    }
    Trigger("ScrollEnd");
    if (Value1) Value1->text = finalDigit;
    // The result is on Value1 alone; Value2 ends on another random digit.
    if (Value2) Value2->text = RandomDigit();
    done();
}

void LuckyCatAutoScroll::Trigger(const char* name) {
    if (WheelAnimator) WheelAnimator->SetTrigger(name);
}

void LuckyCatAutoScroll::ShowRandomDigits() {
    // Both drawn in this order each tick, so a seeded generator repeats the wheel.
    const std::string first = RandomDigit();
    const std::string second = RandomDigit();
    if (Value1) Value1->text = first;
    if (Value2) Value2->text = second;
}

ENG_RECORD_DEFINE(LuckyCatAutoScroll, ENG_LISTED_FIELDS(GC_LUCKY_CAT_AUTO_SCROLL_FIELDS))

} // namespace Game
