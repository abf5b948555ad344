/*
 * Binds the quest table's name to QuestStaticData::InitStaticData and passes on the registry's
 * answer.
 */
#include "quests/QuestsTableRegistration.h"

#include "content/StaticDataControl.h"
#include "quests/data/QuestStaticData.h"

namespace Game {

bool QuestsTableRegistration::RegisterParseEntries() {
    return StaticDataControl::RegisterParseEntry("StaticData/Quest", &QuestStaticData::InitStaticData);
}

} // namespace Game
