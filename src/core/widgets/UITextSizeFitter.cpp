/*
 * Refits the frame on each update, reading the text's sizes anew so that changed text needs no
 * notification.
 */
#include "core/widgets/UITextSizeFitter.h"

#include "engine/core/GameObject.h"

namespace Game {

void UITextSizeFitter::Update() {
    Fit();
}

void UITextSizeFitter::Fit() {
    if (!SizeTransform || !TargetText) return;
    eng::ui::Text& text = *TargetText;
    eng::ui::RectTransform& textRect = eng::ui::RectTransform::Of(text.gameObject());
    // Comes first because the width read below for a wrapping text is that of this rectangle.
    if (ResetTextAnchors) {
        textRect.SetSizeWithCurrentAnchors(eng::ui::Axis::Horizontal, text.preferredWidth());
        textRect.SetSizeWithCurrentAnchors(eng::ui::Axis::Vertical, text.preferredHeight());
    }
    if (ResetHorizontal) {
        const bool wraps = text.horizontalOverflow == eng::ui::HorizontalWrapMode::Wrap;
        const float width = wraps ? textRect.width() : text.preferredWidth();
        // FrameSize is the total added per axis, not per side: a wrapping text in a rectangle 200
        // wide with FrameSize 20 gives a frame 220 wide.
        SizeTransform->SetSizeWithCurrentAnchors(eng::ui::Axis::Horizontal, width + FrameSize);
    }
    SizeTransform->SetSizeWithCurrentAnchors(eng::ui::Axis::Vertical, text.preferredHeight() + FrameSize);
}

ENG_RECORD_DEFINE(UITextSizeFitter, ENG_FIELD(SizeTransform), ENG_FIELD(TargetText), ENG_FIELD(FrameSize),
                  ENG_FIELD(ResetTextAnchors), ENG_FIELD(ResetHorizontal))

} // namespace Game
