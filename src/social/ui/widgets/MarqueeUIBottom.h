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

// The lobby's bottom chat line: copies of a hidden template line at the template's place. The lobby clears it
// before it adds the newest line. Main thread only.
class MarqueeUIBottom final : public eng::Component {
public:
    // The template line (hidden when the list starts); unset, the child named "MarqueeMessage".
    eng::Ref<eng::ui::Text> MarqueeMessage;
    // The shown lines, oldest first.
    std::vector<eng::Ref<eng::ui::Text>> MarqueeMessages;

    std::string_view TypeName() const override { return "MarqueeUIBottom"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

    // Shows a line with every "\r\n" removed. isInsertFirst is not used.
    void AddMarqueeMessage(const std::string& inMessage, bool isInsertFirst);
    // Destroys every shown line.
    void ClearMessage();
};
ENG_RECORD_DECLARE(MarqueeUIBottom)
ENG_REGISTER_COMPONENT(MarqueeUIBottom)

} // namespace Game
