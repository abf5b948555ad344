#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace Game {

// The scrolling marquee bar: copies of a hidden template line run from right to left as a chain. At most seven
// lines are held (the oldest goes first). Each frame the first line moves left by Speed and every further line sits
// 50 units after the end of the line before it. Main thread only.
class MarqueeUIControl final : public eng::Component {
public:
    // Where a new line starts, in its parent's layout units.
    static constexpr float StartX = 300.0f;
    static constexpr float StartY = 19.3f;
    // The gap between the end of a line and the start of the next.
    static constexpr float LineGap = 50.0f;
    // More lines than this and the oldest is dropped before a new one is added.
    static constexpr std::size_t MaxLinesBeforeAdd = 6;

    // The template line (hidden when the bar starts); unset, the child named "MarqueeMessage".
    eng::Ref<eng::ui::Text> MarqueeMessage;
    // Layout units per frame.
    float Speed = 0.6f;
    // The shown lines, oldest first.
    std::vector<eng::Ref<eng::ui::Text>> MarqueeMessages;

    std::string_view TypeName() const override { return "MarqueeUIControl"; }
    bool WantsUpdate() const override { return true; }
    void Awake() override;
    void Update() override;

    // Appends a line with its line breaks removed, at (StartX, StartY). isInsertFirst is not used: every line joins
    // the end of the chain.
    void AddMarqueeMessage(const std::string& inMessage, bool isInsertFirst);
    // Destroys every shown line.
    void ClearMessage();
};
ENG_RECORD_DECLARE(MarqueeUIControl)
ENG_REGISTER_COMPONENT(MarqueeUIControl)

} // namespace Game
