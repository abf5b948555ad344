/*
 * Links a guild activity quest to its table row, and through that row to the quest table. The rows
 * are looked up on each call, not stored.
 */
#include "guilds/data/GuildActivityQuestData.h"

#include "guilds/data/GuildActivityQuestStaticData.h"
#include "quests/data/QuestStaticData.h"

namespace Game {

GuildActivityQuestData::GuildActivityQuestData(int staticId) {
    const auto row = GuildActivityQuestStaticData::GetStaticData(staticId);
    // An unknown id leaves StaticID at 0 and QuestData null.
    if (!row) return;
    StaticID = staticId;
    QuestData = std::make_shared<Game::QuestData>();
    // Progress is keyed by the row's QuestID, not by staticId.
    QuestData->StaticID = row->QuestID;
}

std::shared_ptr<GuildActivityQuestStaticData> GuildActivityQuestData::StaticRow() const {
    return GuildActivityQuestStaticData::GetStaticData(StaticID);
}

std::shared_ptr<QuestStaticData> GuildActivityQuestData::QuestRow() const {
    const auto row = StaticRow();
    return row ? row->QuestStaticData() : nullptr;
}

} // namespace Game
