#pragma once

#include <functional>
#include <string>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"

namespace eng {
class Animator;
}

namespace Game {

// One digit wheel of the lucky-cat reveal: it ticks every 0.2 s ("Scroll" on its animator, two fresh random digits)
// until its duration has run, then rests ("ScrollEnd") on the final digit and reports. The movement between the
// digits is the animator's.
class LuckyCatAutoScroll : public eng::Component {
public:
    static constexpr bool BindsByPath = true;
    static constexpr float TickSeconds = 0.2f;

#define GC_LUCKY_CAT_AUTO_SCROLL_FIELDS(F)                                                                             \
    F(eng::Ref<eng::ui::Text>, Value1, Value2)                                                                         \
    F(eng::Ref<eng::Animator>, WheelAnimator)                                                                          \
    /* Set to try the wheel out: it rolls to "0" over 3 s. */                                                          \
    F(bool, Test)
    ENG_DECLARE_FIELDS(GC_LUCKY_CAT_AUTO_SCROLL_FIELDS)

    // Rolls to `finalDigit` over `seconds`, then calls `done`; nothing happens without a callback.
    void Play(const std::string& finalDigit, float seconds, std::function<void()> done);

    // The ticks of the current (or last) roll.
    int ScrollCount = 0;

    std::string_view TypeName() const override {
        return "LuckyCatAutoScroll";
    }
    bool WantsUpdate() const override {
        return true;
    }
    void Awake() override;
    void Update() override;

private:
    eng::Routine Roll(std::string finalDigit, float seconds, std::function<void()> done);
    void Trigger(const char* name);
    void ShowRandomDigits();
};
ENG_RECORD_DECLARE(LuckyCatAutoScroll)
ENG_REGISTER_COMPONENT(LuckyCatAutoScroll)

} // namespace Game
