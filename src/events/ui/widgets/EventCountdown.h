#pragma once

#include "engine/base/DateTime.h"

namespace eng::ui {
class Text;
}

namespace Game {

// The countdown of the top-up event screens: the whole days, hours, minutes and seconds from the game clock's now
// to an event's end as plain decimal numbers (negative once the end has passed). Missing texts are skipped.
class EventCountdown {
public:
    static void Write(eng::DateTime end, eng::ui::Text* day, eng::ui::Text* hour, eng::ui::Text* minute,
                      eng::ui::Text* second);
};

} // namespace Game
