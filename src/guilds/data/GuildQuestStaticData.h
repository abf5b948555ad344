#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/BaseBitData.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ItemData;

// A row of the daily guild quest table "StaticData/GuildQuest": the items a member hands in (a fixed item and
// count, or Count items matching the tag query) and the reward drop. ID is the quest's bit in the quest bit sets;
// Level is the pick group: each group offers its own LevelCount quests a day to accounts within the row's level
// range (empty level cells: 1 to 999).
class GuildQuestStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/GuildQuest";
    // Quests offered per group and day.
    static constexpr int LevelCount = 2;

    using ItemList = std::vector<std::shared_ptr<ItemData>>;
    // A uniform draw from [0, 1).
    using Draw = std::function<float()>;

    int ID = 0;
    std::string ItemID;
    std::string Tags;
    int Count = 0;
    std::string DropID;
    std::string Name;
    std::string Description;
    std::string Icon;
    int Level = 1;
    int AccountMaxLevel = 999;
    int AccountMinLevel = 1;

    // Without force, does nothing while rows are held; otherwise replaces the rows and the pick groups (groups in
    // order of first appearance, rows in table order; a repeated ID replaces the earlier row in the id map only).
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<GuildQuestStaticData> GetStaticData(int id);
    // The pick groups: (Level, its rows in table order), in order of first appearance.
    static const std::vector<std::pair<int, std::vector<std::shared_ptr<GuildQuestStaticData>>>>& Groups();

    // The rows whose bit is set (a repeated ID's later row), by Level ascending, rows of one Level in table order.
    static std::vector<std::shared_ptr<GuildQuestStaticData>> GetGuildQuestStaticData(const BaseBitData& open);
    // The daily pick by selection sampling on the shared generator: each group gives min(LevelCount, eligible)
    // quests, every subset equally likely. The draw's threshold is computed in single precision.
    static BaseBitData GetRandomQuestBitData(int accountLevel);
    static BaseBitData GetRandomQuestBitData(int accountLevel, const Draw& draw);

    std::string NameText() const;
    std::string DescriptionText() const;

    // The hand-in test: one line of the fixed item holding at least Count pieces; otherwise at least Count lines,
    // each of an item whose row matches Tags.
    bool CheckQuest(const ItemList& items) const;
    // The consumed items: {the line's unique id: Count} for one line of a fixed-item quest, else 1 of each line.
    std::map<std::string, int> GetCostItemMap(const ItemList& items) const;
};

ENG_RECORD_DECLARE(GuildQuestStaticData)

} // namespace Game
