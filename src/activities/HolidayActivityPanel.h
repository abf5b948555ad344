#pragma once

#include <functional>
#include <memory>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ActivityStaticData;

// The holiday activity panel. The least form the lobby's holiday buttons open with their activity; its pages land with
// the activity framework.
class HolidayActivityPanel final : public Panel<HolidayActivityPanel> {
public:
    static constexpr const char* Name = "UI/Activity/HolidayActivityPanel";

    // Opens the panel for the activity, pushes it on the lobby's history and records its reopening; the callback
    // (may be empty) gets it, or null when it cannot open.
    static void ShowPanel(std::shared_ptr<ActivityStaticData> inActivity,
                          std::function<void(HolidayActivityPanel*)> inCallback = nullptr);

    // The activity shown.
    std::shared_ptr<ActivityStaticData> Activity;
};
ENG_RECORD_DECLARE(HolidayActivityPanel)
ENG_REGISTER_COMPONENT(HolidayActivityPanel)

} // namespace Game
