/*
 * Turns an end-of-stage reply and a room's score table into label text, keeping no state between
 * calls.
 */
#include "challenges/RoomResultText.h"

#include <algorithm>
#include <vector>

#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "progression/data/StageResultRecords.h"
#include "rooms/KingFightScoresData.h"

namespace Game {

std::string RoomRewardText(const std::shared_ptr<SceneResultData>& inResult) {
    std::string text;
    if (!inResult) return text;
    for (const auto& item : inResult->ItemList) {
        if (!item) continue;
        // Without a static row the raw id stands in for the name, so the drop still shows.
        const auto row = item->ItemStaticData();
        if (!text.empty()) text += "  ";
        text += (row ? row->ItemName() : item->_StaticID) + "+" + std::to_string(item->Count);
    }
    return text;
}

std::string RoomRankText(const KingFightScoresData& inScores) {
    // These point into the caller's table, so the sort moves pointers and copies no records.
    std::vector<const KingRankData*> ranked;
    for (const auto& [id, record] : inScores.ScoreMap)
        ranked.push_back(&record.ScoreData);
    // Equal scores keep the map's iteration order and still get separate ranks: 50, 50 and 30 are
    // numbered 1, 2 and 3.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const KingRankData* a, const KingRankData* b) { return a->Score > b->Score; });
    std::string text;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        if (!text.empty()) text += "\n";
        text += std::to_string(i + 1) + ". " + ranked[i]->Name + " " + std::to_string(ranked[i]->Score);
    }
    return text;
}

} // namespace Game
