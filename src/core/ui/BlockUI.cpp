/*
 * Drives the full-screen colour block through the panel registry of the main canvas. The static
 * calls request the one registered panel; once it is delivered they set the image's starting
 * colour, the target colour and the callback, and Update does the rest frame by frame. When the
 * template still has to load, nothing changes on screen until that delivery.
 */
#include "core/ui/BlockUI.h"

#include <algorithm>
#include <cmath>

#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Game {

namespace {

// The clamp keeps a long frame from overshooting: at speed 7 a 0.2 s frame gives 1.4, which
// becomes 1 and lands exactly on the target.
eng::Color Lerp(eng::Color a, eng::Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

// Red, green and blue come from the image as it is now, so a fade changes only the alpha; without
// an image they come from TargetColor.
eng::Color BlockUI::GetAlpha(float inAlpha) const {
    eng::Color c = BlockImage ? BlockImage->color : TargetColor;
    c.a = inAlpha;
    return c;
}

void BlockUI::Fade(bool fadeIn, float inSpeed, std::function<void()> inFinish) {
    CanvasControl* main = CanvasControl::Instance();
    if (!main) {
        eng::log::Warning("screen fade without a main canvas: finished at once");
        if (inFinish) inFinish();
        return;
    }
    main->GetPanelAsync<BlockUI>(Name, true, [fadeIn, inSpeed, finish = std::move(inFinish)](BlockUI* panel) {
        if (!panel) {
            eng::log::Error("screen fade panel {} is missing: finished at once", Name);
            if (finish) finish();
            return;
        }
        // Each direction has its own slot, so a second fade-in replaces the waiting callback of
        // the first but leaves a waiting fade-out callback in place.
        if (fadeIn) {
            panel->FadeinCallback = finish;
        } else {
            panel->FadeoutCallback = finish;
        }
        panel->Speed = inSpeed;
        panel->gameObject().SetAsLastSibling();
        panel->gameObject().SetActive(true);
        const float from = fadeIn ? 0.0f : 1.0f;
        const float to = fadeIn ? 1.0f : 0.0f;
        if (panel->BlockImage) {
            panel->BlockImage->color = panel->GetAlpha(from);
            // The same 0.05 threshold as in Update: a fade-out starts with the image enabled, a
            // fade-in with it disabled until the alpha has grown past it.
            panel->BlockImage->SetEnabled(from > 0.05f);
        }
        panel->TargetColor = panel->GetAlpha(to);
    });
}

void BlockUI::Fadein(float inSpeed, std::function<void()> inFinish) {
    Fade(true, inSpeed, std::move(inFinish));
}

void BlockUI::Fadeout(float inSpeed, std::function<void()> inFinish) {
    Fade(false, inSpeed, std::move(inFinish));
}

void BlockUI::Show() {
    CanvasControl* main = CanvasControl::Instance();
    if (!main) return;
    main->GetPanelAsync<BlockUI>(Name, true, [](BlockUI* panel) {
        if (!panel) return;
        panel->gameObject().SetAsLastSibling();
        panel->gameObject().SetActive(true);
        panel->TargetColor = panel->GetAlpha(1.0f);
        if (panel->BlockImage) {
            panel->BlockImage->color = panel->TargetColor;
            panel->BlockImage->SetEnabled(true);
        }
    });
}

void BlockUI::Update() {
    if (!BlockImage) return;
    // Covers a share of the remaining distance each frame, so the fade slows down towards its end.
    // At speed 7 and 60 frames a second the share is about 0.117, and a full fade comes within
    // 0.01 after some 38 frames, about 0.6 s.
    eng::Color c = Lerp(BlockImage->color, TargetColor, eng::Time::unscaledDeltaTime() * Speed);
    BlockImage->color = c;
    BlockImage->SetEnabled(c.a > 0.05f);
    // The easing only approaches the target, so being within 0.01 counts as done; waiting for
    // equality could hold the callbacks back far longer.
    if (std::fabs(c.a - TargetColor.a) < 0.01f) {
        if (FadeinCallback) {
            // The slot is emptied before the call, so that a callback which starts another fade
            // can fill it again without having the new entry wiped.
            auto callback = std::move(FadeinCallback);
            FadeinCallback = nullptr;
            callback();
        }
        if (FadeoutCallback) {
            auto callback = std::move(FadeoutCallback);
            FadeoutCallback = nullptr;
            callback();
        }
    }
}

ENG_RECORD_DEFINE(BlockUI, ENG_FIELD(BlockImage), ENG_FIELD(Speed), ENG_FIELD(TargetColor))

} // namespace Game
