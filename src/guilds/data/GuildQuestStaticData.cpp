/*
 * Holds the guild quest table in two views that share the same row objects: groups by Level for
 * the daily pick, and a map by ID for lookups. The pick yields a bit set of quest IDs, which
 * GetGuildQuestStaticData turns back into rows. CheckQuest then tests the items handed in, and
 * GetCostItemMap says what they cost. Both views are filled and cleared together.
 */
#include "guilds/data/GuildQuestStaticData.h"

#include <algorithm>
#include <utility>

#include "content/LocalizationText.h"
#include "content/StaticList.h"
#include "content/StaticTable.h"
#include "core/MathHelper.h"
#include "engine/base/Random.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(GuildQuestStaticData, ENG_FIELD(ID), ENG_FIELD(ItemID), ENG_FIELD(Tags), ENG_FIELD(Count),
                  ENG_FIELD(DropID), ENG_FIELD(Name), ENG_FIELD(Description), ENG_FIELD(Icon), ENG_FIELD(Level),
                  ENG_FIELD(AccountMaxLevel), ENG_FIELD(AccountMinLevel))

namespace {
// Every row, grouped by Level (the pick groups).
StaticList<GuildQuestStaticData, int>& QuestGroups() {
    static StaticList<GuildQuestStaticData, int> list(std::string(GuildQuestStaticData::TableName),
                                                      [](const GuildQuestStaticData& row) { return row.Level; });
    return list;
}
// By ID, a later row replacing the earlier one.
StaticTable<GuildQuestStaticData, int>& QuestsById() {
    static StaticTable<GuildQuestStaticData, int> table(std::string(GuildQuestStaticData::TableName),
                                                        [](const GuildQuestStaticData& row) { return row.ID; });
    return table;
}
} // namespace

void GuildQuestStaticData::InitStaticData(std::string_view text, bool force) {
    // The groups stand for both views in this test, so neither view may be filled or cleared
    // alone.
    if (!QuestGroups().Empty() && !force) return;
    // Emptied by hand because the callback below only adds; otherwise IDs gone from the new text
    // would still be found.
    QuestsById().Clear();
    // Passes true since the force decision was already made above.
    QuestGroups().Fill(text, true, [](const std::shared_ptr<GuildQuestStaticData>& row) { QuestsById().Add(row); });
}

void GuildQuestStaticData::Clear() {
    QuestGroups().Clear();
    QuestsById().Clear();
}

std::shared_ptr<GuildQuestStaticData> GuildQuestStaticData::GetStaticData(int id) {
    return QuestsById().Find(id);
}

const std::vector<std::pair<int, std::vector<std::shared_ptr<GuildQuestStaticData>>>>& GuildQuestStaticData::Groups() {
    return QuestGroups().Groups();
}

std::vector<std::shared_ptr<GuildQuestStaticData>>
GuildQuestStaticData::GetGuildQuestStaticData(const BaseBitData& open) {
    std::vector<std::shared_ptr<GuildQuestStaticData>> rows;
    for (const auto& row : QuestsById().Rows())
        if (open.IsContainIndex(row->ID)) rows.push_back(row);
    // The sort has to be stable to keep table order among quests of one Level.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Level < b->Level; });
    return rows;
}

BaseBitData GuildQuestStaticData::GetRandomQuestBitData(int accountLevel) {
    return GetRandomQuestBitData(accountLevel, [] { return MathHelper::Generator().Value(); });
}

// The draw is passed in so that a fixed sequence of numbers gives a repeatable pick. One draw is
// used per row visited, and a group stops drawing once its LevelCount quests are chosen.
BaseBitData GuildQuestStaticData::GetRandomQuestBitData(int accountLevel, const Draw& draw) {
    BaseBitData bits;
    for (const auto& group : QuestGroups().Groups()) {
        std::vector<std::shared_ptr<GuildQuestStaticData>> eligible;
        for (const auto& row : group.second)
            if (row->AccountMinLevel <= accountLevel && accountLevel <= row->AccountMaxLevel) eligible.push_back(row);
        const int n = static_cast<int>(eligible.size());
        int picked = 0;
        for (int k = 0; k < n && picked < LevelCount; ++k) {
            const float r = draw();
            // The chance is quests still needed over rows still left. With 5 eligible rows the
            // first is taken at 2/5, then the second at 1/4 if the first was taken or 2/4 if not.
            // Once the rows left are no more than the quests needed, the ratio reaches 1 and each
            // is taken, so a group with a single eligible row always offers it.
            if (r <= static_cast<float>(LevelCount - picked) / static_cast<float>(n - k)) {
                bits.SetIndex(eligible[static_cast<std::size_t>(k)]->ID);
                ++picked;
            }
        }
    }
    return bits;
}

std::string GuildQuestStaticData::NameText() const {
    return LocalizationText::Get(Name);
}

std::string GuildQuestStaticData::DescriptionText() const {
    return LocalizationText::Get(Description);
}

bool GuildQuestStaticData::CheckQuest(const ItemList& items) const {
    // A fixed-item quest given several lines does not end here but goes on to the line count and
    // tag test below.
    if (!ItemID.empty() && items.size() == 1) {
        const auto& item = items.front();
        return item && item->_StaticID == ItemID && item->Count >= Count;
    }
    if (static_cast<int>(items.size()) < Count) return false;
    const auto query = DropMainStaticData::GetTagsByString(Tags);
    // A null line, or an item without a static row, fails the whole hand-in.
    return std::all_of(items.begin(), items.end(), [&query](const std::shared_ptr<ItemData>& item) {
        const auto row = item ? item->ItemStaticData() : nullptr;
        return row && row->CheckTags(query);
    });
}

// Branches on the same condition as CheckQuest but does not repeat its test, so the items should
// have passed that first. For a Count of 3, one fixed-item stack of 10 costs 3 pieces, while four
// tagged lines cost 1 each, the extra line included.
std::map<std::string, int> GuildQuestStaticData::GetCostItemMap(const ItemList& items) const {
    std::map<std::string, int> costs;
    if (!ItemID.empty() && items.size() == 1) {
        if (items.front()) costs[items.front()->_id] = Count;
        return costs;
    }
    for (const auto& item : items)
        if (item) costs[item->_id] = 1;
    return costs;
}

} // namespace Game
