#pragma once

#include <functional>
#include <memory>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ActivityStaticData;
class ItemData;

// The limited-time activity page. So far it opens for an activity, and holds what item lists inside it read: the
// activity on show and the player's activity-point record (none until known); its content lands with the
// activity framework.
class LimitedTimeActivityPanel final : public Panel<LimitedTimeActivityPanel> {
public:
    static constexpr const char* Name = "UI/Activity/LimitedTimeActivityPanel";

    std::shared_ptr<ActivityStaticData> NowActivity;
    std::shared_ptr<ItemData> PointItemData;

    // Opens the page on the main canvas for the activity; the callback (may be empty) gets it once shown, or null
    // when it cannot open.
    static void ShowPanel(std::shared_ptr<ActivityStaticData> inActivity,
                          std::function<void(LimitedTimeActivityPanel*)> inCallback);
};
ENG_RECORD_DECLARE(LimitedTimeActivityPanel)
ENG_REGISTER_COMPONENT(LimitedTimeActivityPanel)

} // namespace Game
