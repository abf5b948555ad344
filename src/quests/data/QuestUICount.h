#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// Usage counters of the quest screens, cleared by each usage report.
class QuestUICount {
public:
    int ToQuestCount_ByDrama = 0;
    int ToQuestCount_ByQuest = 0;

    void Clear() {
        ToQuestCount_ByDrama = 0;
        ToQuestCount_ByQuest = 0;
    }
    bool IsEmpty() const { return ToQuestCount_ByDrama == 0 && ToQuestCount_ByQuest == 0; }
};

ENG_RECORD(QuestUICount, ENG_FIELD(ToQuestCount_ByDrama), ENG_FIELD(ToQuestCount_ByQuest))

} // namespace Game
