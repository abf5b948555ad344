#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// One scheduled server announcement of the marquee. The lobby shows MarqueeMsg again only after Interval seconds;
// the campaign window fields are carried for the schedule rule of the chat model.
class MarqueeData {
public:
    std::string _id;
    std::string MarqueeMsg;
    int Interval = 60;
    eng::DateTime StartDay;
    eng::DateTime EndDay;
    std::string StartTime;
    std::string EndTime;
    int LoopDay = 0;
    std::string Lang;
};
ENG_RECORD(MarqueeData, ENG_FIELD(_id), ENG_FIELD(MarqueeMsg), ENG_FIELD(Interval), ENG_FIELD(StartDay),
           ENG_FIELD(EndDay), ENG_FIELD(StartTime), ENG_FIELD(EndTime), ENG_FIELD(LoopDay), ENG_FIELD(Lang))

} // namespace Game
