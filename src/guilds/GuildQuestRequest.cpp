/*
 * Looks the quest row up from QuestID on each call, so a changed QuestID counts at once.
 */
#include "guilds/GuildQuestRequest.h"

#include "guilds/data/GuildQuestStaticData.h"
#include "items/data/ItemData.h"

namespace Game {

ENG_RECORD_DEFINE(GuildQuestRequest, ENG_FIELD(QuestID), ENG_FIELD(Items))

std::shared_ptr<GuildQuestStaticData> GuildQuestRequest::StaticData() const {
    return GuildQuestStaticData::GetStaticData(QuestID);
}

bool GuildQuestRequest::CheckQuest(const std::vector<std::shared_ptr<ItemData>>& items) const {
    const auto row = StaticData();
    return row && row->CheckQuest(items);
}

void GuildQuestRequest::Add(const std::vector<std::shared_ptr<ItemData>>& items) {
    // Null items are skipped; ids already in Items stay, and an item added twice is listed twice.
    for (const auto& item : items)
        if (item) Items.push_back(item->_id);
}

} // namespace Game
