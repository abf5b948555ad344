/*
 * Takes one time span from the game clock to the event's end and writes its parts into the texts
 * given.
 */
#include "events/ui/widgets/EventCountdown.h"

#include <string>

#include "core/TimeHelper.h"
#include "engine/base/TimeSpan.h"
#include "engine/ui/Text.h"

namespace Game {

void EventCountdown::Write(eng::DateTime end, eng::ui::Text* day, eng::ui::Text* hour, eng::ui::Text* minute,
                           eng::ui::Text* second) {
    const eng::TimeSpan left = end - TimeHelper::NowTime();
    // An end 26 hours away gives day 1 and hour 2; no part is padded with zeros.
    if (day) day->text = std::to_string(left.Days());
    if (hour) hour->text = std::to_string(left.Hours());
    if (minute) minute->text = std::to_string(left.Minutes());
    if (second) second->text = std::to_string(left.Seconds());
}

} // namespace Game
