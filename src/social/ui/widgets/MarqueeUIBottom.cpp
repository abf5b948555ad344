/*
 * Shows chat lines as copies of a template that Awake finds and hides, so Awake must run before
 * lines are added.
 */
#include "social/ui/widgets/MarqueeUIBottom.h"

#include "engine/assets/BindByPath.h"
#include "engine/core/GameObject.h"
#include "social/ui/widgets/MarqueeLines.h"

namespace Game {

void MarqueeUIBottom::Awake() {
    eng::BindByPath(*this);
    if (MarqueeMessage) MarqueeMessage->gameObject().SetActive(false);
}

void MarqueeUIBottom::AddMarqueeMessage(const std::string& inMessage, bool /*isInsertFirst*/) {
    // Without a template CopyLine gives null and the list stays unchanged. Lines add up until
    // ClearMessage runs.
    if (eng::ui::Text* line = marquee_lines::CopyLine(MarqueeMessage, marquee_lines::WithoutBreaks(inMessage, "\r\n")))
        MarqueeMessages.emplace_back(line);
}

void MarqueeUIBottom::ClearMessage() {
    marquee_lines::DestroyLines(MarqueeMessages);
}

ENG_RECORD_DEFINE(MarqueeUIBottom, ENG_FIELD(MarqueeMessage))

} // namespace Game
