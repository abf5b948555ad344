#include "quests/QuestsInstall.h"

#include "content/StaticDataControl.h"
#include "quests/QuestStaticData.h"
#include "quests/TeachingStaticData.h"

namespace Game {

void InstallQuests(ClientServices& /*services*/) {
    StaticDataControl::RegisterParseEntry("StaticData/Quest", &QuestStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry("StaticData/Teaching", &TeachingStaticData::InitStaticData);
}

} // namespace Game
