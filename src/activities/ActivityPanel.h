#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The everyday activity panel. So far it opens (in its local or online variant); its lists land with the activity
// framework.
class ActivityPanel final : public Panel<ActivityPanel> {
public:
    static constexpr const char* Name = "UI/Activity/ActivityPanel";

    // The online variant was asked for.
    bool IsNet = false;

    // Opens the panel on the main canvas; the callback (may be empty) gets it once shown, or null when it cannot
    // open.
    static void ShowPanel(bool inIsNet, std::function<void(ActivityPanel*)> inCallback);
};
ENG_RECORD_DECLARE(ActivityPanel)
ENG_REGISTER_COMPONENT(ActivityPanel)

} // namespace Game
