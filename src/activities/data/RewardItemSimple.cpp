/*
 * Looks reward pairs up in the item table and turns a list of them into text, item lines or
 * per-item totals; an id without a table row still appears in the text and the totals but yields
 * no item line.
 */
#include "activities/data/RewardItemSimple.h"

#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

std::shared_ptr<Game::ItemStaticData> RewardItemSimple::ItemStaticData() const {
    // The namespace is spelled out because, inside this class, the plain name means the method
    // itself.
    return Game::ItemStaticData::GetStaticData(ID);
}

std::string RewardItemSimple::ToString() const {
    const auto row = ItemStaticData();
    const std::string item = row ? row->ItemName() + " (" + ID + ")" : ID;
    return item + " x " + std::to_string(Count);
}

std::vector<std::shared_ptr<ItemData>> RewardItemSimple::ItemLines(const std::vector<RewardItemSimple>& rewards) {
    std::vector<std::shared_ptr<ItemData>> lines;
    for (const RewardItemSimple& reward : rewards) {
        auto row = reward.ItemStaticData();
        if (!row) continue;
        auto line = std::make_shared<ItemData>(row, 0, 0);
        line->Count = reward.Count;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::map<std::string, int> RewardItemSimple::CountMap(const std::vector<RewardItemSimple>& rewards) {
    std::map<std::string, int> counts;
    // Indexing creates a missing id at 0, so rewards of 2 and 3 with one id end as a single entry
    // of 5.
    for (const RewardItemSimple& reward : rewards)
        counts[reward.ID] += reward.Count;
    return counts;
}

ENG_RECORD_DEFINE(RewardItemSimple, ENG_FIELD(ID), ENG_FIELD(Count))

} // namespace Game
