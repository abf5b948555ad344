#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"
#include "guilds/data/GuildActivityQuestData.h"

namespace Game {

// A member's guild activity record: the week's score, quests done and the quest held now (none between quests).
class GuildActivityQuest_MemberInfo {
public:
    std::string _id;
    std::string AID;
    std::string Guild;
    int Week = 0;
    int Score = 0;
    int QuestCount = 0;
    bool IsReward = false;
    std::shared_ptr<GuildActivityQuestData> NowQuest;
};
ENG_RECORD(GuildActivityQuest_MemberInfo, ENG_FIELD(_id), ENG_FIELD(AID), ENG_FIELD(Guild), ENG_FIELD(Week),
           ENG_FIELD(Score), ENG_FIELD(QuestCount), ENG_FIELD(IsReward), ENG_FIELD(NowQuest))

} // namespace Game
