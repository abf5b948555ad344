#pragma once

#include <memory>
#include <string>
#include <vector>

#include "challenges/data/KingBuffSetting.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The king buff rotation: from StartDateTime on, each buff of the list holds for Day days, then the next; the list
// repeats.
class KingSetting {
public:
    std::string _id;
    int Day = 7;
    // One day before the game clock's now at construction.
    eng::DateTime StartDateTime;
    std::vector<std::shared_ptr<KingBuffSetting>> Buffs;

    KingSetting();

    // A setting with one default buff.
    static std::shared_ptr<KingSetting> CreateDefaultSetting();
    // Today's buff; none without buffs. A start after now counts as the first step.
    std::shared_ptr<KingBuffSetting> NowBuffSetting() const;
};

ENG_RECORD(KingSetting, ENG_FIELD(_id), ENG_FIELD(Day), ENG_FIELD(StartDateTime), ENG_FIELD(Buffs))

} // namespace Game
