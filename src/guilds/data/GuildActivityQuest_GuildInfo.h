#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "guilds/data/GuildActivityQuestData.h"
#include "guilds/data/GuildActivityQuestStaticData.h"

namespace Game {

// A guild's weekly activity record: its score, the guild quest and the member quests on offer.
class GuildActivityQuest_GuildInfo {
public:
    std::string _id;
    std::string GName;
    std::string Guild;
    // The guild's '-'-separated icon text.
    std::string GIcon;
    int Score = 0;
    int Week = 0;
    std::shared_ptr<GuildActivityQuestData> NowQuest;
    std::vector<std::shared_ptr<GuildActivityQuestData>> Quests;

    // The next guild quest of the switched-on guild rows, in table order after the current one (wrapping; the
    // first when there is none or its row is gone). Unchanged when there are no guild rows.
    void CreateGuildQuest(std::string_view version);
    // A fresh offer: "GuildActivityQuestCount" independent weighted picks (a row may repeat; a failed pick adds
    // nothing).
    void CreateNewMemberQuestList(std::string_view version, const GuildActivityQuestStaticData::Draw& draw = {});
};
ENG_RECORD_DECLARE(GuildActivityQuest_GuildInfo)

} // namespace Game
