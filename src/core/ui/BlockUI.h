#pragma once

#include <functional>

#include "core/ui/PanelKit.h"
#include "engine/math/Color.h"

namespace Game {

// The screen fade: a full-screen colour block, a registry panel of the main canvas, that fades in to cover the
// screen and out to uncover it. Fades run on unscaled time, so they go on while the game is paused. A newer fade
// replaces the one running; a fade-in's callback that has not run yet runs when the newer fade completes.
class BlockUI final : public Panel<BlockUI> {
public:
    static constexpr const char* Name = "UI/BlockUI";

    eng::Ref<eng::ui::Image> BlockImage;
    float Speed = 7.0f;
    eng::Color TargetColor = eng::Color::white;
    std::function<void()> FadeinCallback;
    std::function<void()> FadeoutCallback;

    bool WantsUpdate() const override { return true; }
    void Update() override;

    // From transparent to covering, then inFinish. Without a main canvas (no fade possible) inFinish runs at
    // once, so that no caller waits for ever.
    static void Fadein(float inSpeed, std::function<void()> inFinish);
    // From covering to transparent, then inFinish (the same fallback).
    static void Fadeout(float inSpeed, std::function<void()> inFinish);
    // Covers at once, without a fade or a callback.
    static void Show();
    // The block image's colour with the alpha.
    eng::Color GetAlpha(float inAlpha) const;

private:
    static void Fade(bool fadeIn, float inSpeed, std::function<void()> inFinish);
};
ENG_RECORD_DECLARE(BlockUI)
ENG_REGISTER_COMPONENT(BlockUI)

} // namespace Game
