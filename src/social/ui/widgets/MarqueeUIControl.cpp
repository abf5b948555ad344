/*
 * Keeps a chain of text copies and moves it every frame. Adding a line trims the list and appends
 * a copy; Update then moves the first live line and places the others behind it.
 */
#include "social/ui/widgets/MarqueeUIControl.h"

#include <algorithm>

#include "engine/assets/BindByPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "social/ui/widgets/MarqueeLines.h"

namespace Game {

void MarqueeUIControl::Awake() {
    eng::BindByPath(*this);
    if (MarqueeMessage) MarqueeMessage->gameObject().SetActive(false);
}

void MarqueeUIControl::AddMarqueeMessage(const std::string& inMessage, bool /*isInsertFirst*/) {
    // Lines destroyed elsewhere leave empty references, which must go before the count below or
    // they would push out a live line.
    std::erase_if(MarqueeMessages, [](const eng::Ref<eng::ui::Text>& line) { return !line; });
    // With seven lines held, 7 > 6 drops the first, and the new one makes seven again.
    if (MarqueeMessages.size() > MaxLinesBeforeAdd) {
        if (MarqueeMessages.front()) eng::Destroy(MarqueeMessages.front()->gameObject());
        MarqueeMessages.erase(MarqueeMessages.begin());
    }
    eng::ui::Text* line = marquee_lines::CopyLine(MarqueeMessage, marquee_lines::WithoutBreaks(inMessage, "\n"));
    if (!line) return;
    eng::ui::RectTransform::Of(line->gameObject()).anchoredPosition = {StartX, StartY};
    MarqueeMessages.emplace_back(line);
}

void MarqueeUIControl::ClearMessage() {
    marquee_lines::DestroyLines(MarqueeMessages);
}

void MarqueeUIControl::Update() {
    eng::ui::Text* previous = nullptr;
    for (auto& ref : MarqueeMessages) {
        eng::ui::Text* line = ref.Get();
        if (!line) continue;
        auto& rect = eng::ui::RectTransform::Of(line->gameObject());
        if (!previous) {
            rect.anchoredPosition.x -= Speed;
        } else {
            // The line before has already moved in this pass, so the chain keeps its gaps: x 100
            // and width 80 put this line at 230.
            const auto& before = eng::ui::RectTransform::Of(previous->gameObject()).anchoredPosition;
            rect.anchoredPosition = {before.x + previous->preferredWidth() + LineGap, before.y};
        }
        previous = line;
    }
}

ENG_RECORD_DEFINE(MarqueeUIControl, ENG_FIELD(MarqueeMessage), ENG_FIELD(Speed))

} // namespace Game
