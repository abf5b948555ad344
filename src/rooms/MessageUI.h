#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

// The parts of one quick-message object of the in-room overlay: a bubble beside a player's row, or an entry of the
// selection menu. Found once, when the panel starts.
class MessageUI {
public:
    // Finds the parts under `inObject` (inactive ones included).
    explicit MessageUI(eng::GameObject* inObject);

    // The first text element among the object and its children.
    eng::Ref<eng::ui::Text> Message;
    // The child image named "Icon", else the object's own image.
    eng::Ref<eng::ui::Image> Icon;
    // The first keyed-text component (the interface's "UITextLocalization") among the object and its children.
    eng::Ref<eng::Component> LocalizationText;
    eng::Ref<eng::GameObject> UIObject;

    // The text key of LocalizationText; empty without one.
    std::string LocalizationKey() const;
};

} // namespace Game
