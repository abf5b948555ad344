#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class GuildQuestStaticData;
class ItemData;

// The body of a guild quest hand-in: the quest and the unique ids of the handed-in item lines.
class GuildQuestRequest {
public:
    int QuestID = 0;
    std::vector<std::string> Items;

    // The quest row of QuestID, or null.
    std::shared_ptr<GuildQuestStaticData> StaticData() const;
    // The row's hand-in test; false without a row.
    bool CheckQuest(const std::vector<std::shared_ptr<ItemData>>& items) const;
    // Appends each item's unique id.
    void Add(const std::vector<std::shared_ptr<ItemData>>& items);
};

ENG_RECORD_DECLARE(GuildQuestRequest)

} // namespace Game
