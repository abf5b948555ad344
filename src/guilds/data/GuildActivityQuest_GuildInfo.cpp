/*
 * Renews a guild's quests from the static table: the guild quest advances in a cycle through the
 * table, while the member offer is drawn at random by weight. Both work only on rows switched on
 * in the given version text and store new quest records built from the row id.
 */
#include "guilds/data/GuildActivityQuest_GuildInfo.h"

#include <cstddef>

#include "content/PublicVariableStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(GuildActivityQuest_GuildInfo, ENG_FIELD(_id), ENG_FIELD(GName), ENG_FIELD(Guild), ENG_FIELD(GIcon),
                  ENG_FIELD(Score), ENG_FIELD(Week), ENG_FIELD(NowQuest), ENG_FIELD(Quests))

void GuildActivityQuest_GuildInfo::CreateGuildQuest(std::string_view version) {
    const auto rows =
        GuildActivityQuestStaticData::GetStaticDataListByType(GuildActivityQuestStaticData::GuildType, version);
    if (rows.empty()) return;
    std::size_t next = 0;
    if (NowQuest) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->ID == NowQuest->StaticID) {
                // With three rows, index 2 goes back to 0; a single row follows itself.
                next = i + 1 < rows.size() ? i + 1 : 0;
                break;
            }
    }
    NowQuest = std::make_shared<GuildActivityQuestData>(rows[next]->ID);
}

void GuildActivityQuest_GuildInfo::CreateNewMemberQuestList(std::string_view version,
                                                            const GuildActivityQuestStaticData::Draw& draw) {
    // Cleared before the count is read, so a count of 0 leaves an empty offer.
    Quests.clear();
    const int count = PublicVariableStaticData::GuildActivityQuestCount();
    for (int i = 0; i < count; ++i)
        if (const auto row = GuildActivityQuestStaticData::GetNewQuest(version, draw))
            Quests.push_back(std::make_shared<GuildActivityQuestData>(row->ID));
}

} // namespace Game
