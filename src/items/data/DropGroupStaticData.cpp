/*
 * Rolls item groups: each group id in the text gives at most one item, drawn by weight among the
 * rows that pass the version and ignore checks. Rows are stored by GROUP and must be loaded
 * through InitStaticData, and the item table is needed too, since each roll looks up the items.
 * The amounts of all groups are summed per item into one result.
 */
#include "items/data/DropGroupStaticData.h"

#include <unordered_map>

#include "character/data/SharedServices.h"
#include "content/RowGroups.h"
#include "core/BaseBitData.h"
#include "items/data/DropText.h"
#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(DropGroupStaticData, ENG_FIELD(ITEM), ENG_FIELD(GROUP), ENG_FIELD(MINCOUNT), ENG_FIELD(MAXCOUNT),
                  ENG_FIELD(PROBABILITY))

namespace {
RowGroups<DropGroupStaticData>& Groups() {
    static RowGroups<DropGroupStaticData> groups;
    return groups;
}
} // namespace

void DropGroupStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    if (!Groups().Empty() && !IsFouce) return;
    Groups().Fill(inDataText, [](const DropGroupStaticData& row) { return row.GROUP; });
}

DropGroupStaticData::RowList DropGroupStaticData::GetStaticData(const std::string& inID) {
    const auto* group = Groups().Find(inID);
    // The list is copied, so a caller can change its own list without touching the stored group,
    // though both share the row objects.
    return group ? *group : RowList{};
}

std::optional<std::vector<DropGroupStaticData::RowList>>
DropGroupStaticData::GetStaticListByGroup(const std::string& inID) {
    const auto* group = Groups().Find(inID);
    if (!group || group->empty()) {
        return std::nullopt;
    }
    std::vector<RowList> runs;
    for (const auto& row : *group) {
        // Neighbouring rows with the same GROUP share a run and a change of value opens a new one.
        // A run gets its first row right after it is created, so back().back() has a row to read.
        if (runs.empty() || runs.back().back()->GROUP != row->GROUP) {
            runs.emplace_back();
        }
        runs.back().push_back(row);
    }
    return runs;
}

DropAmounts DropGroupStaticData::RandDropData(const std::string& inDropIDs, std::string_view inVersionInfo,
                                              const std::set<std::string>* inIgnoreSet) {
    return RandDropData(inDropIDs, BaseBitData(inVersionInfo), inIgnoreSet);
}

DropAmounts DropGroupStaticData::RandDropData(const std::string& inDropIDs, const BaseBitData& versionBits,
                                              const std::set<std::string>* inIgnoreSet) {
    DropAmounts result;
    for (const auto& groupId : DropText::SplitDash(inDropIDs)) {
        // An unknown group is skipped before any draw. A known one draws a float even when no
        // candidate is left.
        const auto* group = Groups().Find(groupId);
        if (!group) {
            continue;
        }
        // Rows whose item is missing stay candidates: they take weight but are never chosen.
        struct Candidate {
            const DropGroupStaticData* row;
            bool exists;
        };
        std::vector<Candidate> candidates;
        float total = 0;
        for (const auto& row : *group) {
            const auto item = row->ItemStaticData();
            // A row failing the version check leaves the total, so its weight passes to the
            // others. A row without an item keeps its weight.
            if (item && !item->CheckVersion(versionBits)) {
                continue;
            }
            if (inIgnoreSet != nullptr && inIgnoreSet->count(row->ITEM) != 0) {
                continue;
            }
            candidates.push_back({row.get(), item != nullptr});
            total += row->PROBABILITY;
        }
        float v = SharedServices::RandomFloat(0, total);
        const DropGroupStaticData* chosen = nullptr;
        for (const auto& c : candidates) {
            // The weight of a missing item is not subtracted from v, so it becomes a chance of no
            // item. With weights 30, 20 (missing) and 50, v = 40 leaves 10 after the first row and
            // the third is chosen; v = 90 leaves 60, above 50, and nothing is.
            if (!c.exists) {
                continue;
            }
            if (v <= c.row->PROBABILITY) {
                chosen = c.row;
                break;
            }
            v -= c.row->PROBABILITY;
        }
        if (chosen != nullptr) {
            const int amount =
                DropRollResult::RollAmount(chosen->MINCOUNT, chosen->MAXCOUNT, "StaticData/DropGroup " + chosen->GROUP);
            DropRollResult::AddAmount(result, chosen->ITEM, amount);
        }
    }
    return result;
}

std::shared_ptr<ItemStaticData> DropGroupStaticData::ItemStaticData() const {
    // The Game:: prefix is needed because inside this class the plain name means this method, not
    // the item class.
    return Game::ItemStaticData::GetStaticData(ITEM);
}

} // namespace Game
