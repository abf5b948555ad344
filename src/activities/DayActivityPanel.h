#pragma once

#include <functional>
#include <memory>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ActivityStaticData;

// The scene list of one activity. So far it opens for an activity; its scene list lands with the activity
// framework.
class DayActivityPanel final : public Panel<DayActivityPanel> {
public:
    static constexpr const char* Name = "UI/Activity/DayActivityPanel";

    // The activity on show.
    std::shared_ptr<ActivityStaticData> NowActivity;

    // Opens the panel on the main canvas for the activity; the callback (may be empty) gets it once shown, or null
    // when it cannot open.
    static void ShowPanel(std::shared_ptr<ActivityStaticData> inActivity,
                          std::function<void(DayActivityPanel*)> inCallback);
};
ENG_RECORD_DECLARE(DayActivityPanel)
ENG_REGISTER_COMPONENT(DayActivityPanel)

} // namespace Game
