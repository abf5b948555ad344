/*
 * Holds the rune screen's calculations as free functions that keep no state between calls: each
 * works from its arguments and the static rows behind the items. ColorOf, LevelOf and KeyOf turn
 * missing data into 0, so the sorting and planning code can compare items without checking again.
 * Lists hold shared pointers, so filtering and sorting rearrange pointers and leave the items
 * themselves unchanged. The sorts that order items are stable, which makes inventory order the
 * final tie-break.
 */
#include "runes/RuneScreenRules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "character/data/AttributeStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneData.h"
#include "runes/data/RuneSetStaticData.h"

namespace Game::rune_screen {

namespace {

int ColorOf(const ItemData& item) {
    const auto row = item.ItemStaticData();
    return row ? row->Color : 0;
}

int LevelOf(const ItemData& item) {
    return item.RuneData ? item.RuneData->Level : 0;
}

// The value the order sorts by before colour and level; 0 for Default, Color and Level.
double KeyOf(const ItemData& item, SortType type) {
    // The default, colour and level orders return before AttributeData is called, so they skip the
    // cost of building a row they would not use.
    if (type == SortType::Default || type == SortType::Color || type == SortType::Level || !item.RuneData) return 0;
    const auto attributes = item.RuneData->AttributeData();
    if (!attributes) return 0;
    switch (type) {
    case SortType::Attack:
        return attributes->ATTACK;
    case SortType::Defrence:
        return attributes->DEFENSE;
    case SortType::MaxHP:
        return static_cast<double>(attributes->MAX_HP);
    case SortType::Critical:
        return attributes->CRT_RATE;
    case SortType::CriticalValue:
        return attributes->CRT_DMG_Rate;
    case SortType::CriticalResist:
        return attributes->CRT_Resist_Rate;
    case SortType::ResistAll:
        return attributes->RESIST_LIGHT;
    default:
        return 0;
    }
}

// What the comparator in SortRunes sees of an item, so that no table or attribute lookup happens
// during the sort.
struct Keys {
    double key;
    int color;
    int level;
};

} // namespace

const char* SortLabelKey(SortType type) {
    switch (type) {
    case SortType::Default:
        return "UI_Equip_RuneFilterDefault";
    case SortType::Color:
        return "UI_Rune_Sort_Color";
    case SortType::Level:
        return "UI_Rune_Sort_Level";
    case SortType::Attack:
        return "UI_Rune_Sort_Attack";
    case SortType::Defrence:
        return "UI_Rune_Sort_Defrence";
    case SortType::MaxHP:
        return "UI_Rune_Sort_MaxHP";
    case SortType::Critical:
        return "UI_Rune_Sort_Critical";
    case SortType::CriticalValue:
        return "UI_Rune_Sort_CriticalValue";
    case SortType::CriticalResist:
        return "UI_Rune_Sort_CriticalResist";
    case SortType::ResistAll:
        return "UI_Rune_Sort_ResistAll";
    }
    return "UI_Equip_RuneFilterDefault";
}

// Works on a list of key and item pairs, then writes the items back over the input. Items equal in
// every compared key keep their earlier relative order.
void SortRunes(ItemList& runes, SortType type) {
    // The keys are read once per item: an attribute key builds the rune's attribute row.
    std::vector<std::pair<Keys, ItemPtr>> keyed;
    keyed.reserve(runes.size());
    for (const auto& item : runes) {
        // A null entry stays in the list with zero keys: the write-back at the end needs exactly
        // one pair for each input position.
        if (!item) {
            keyed.push_back({Keys{0, 0, 0}, item});
            continue;
        }
        keyed.push_back({Keys{KeyOf(*item, type), ColorOf(*item), LevelOf(*item)}, item});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [type](const auto& a, const auto& b) {
        const Keys& x = a.first;
        const Keys& y = b.first;
        switch (type) {
        case SortType::Default:
            // Swapping x and y for a field makes it descending. Here colour is ascending and level
            // descending: of two runes with colour 2 and levels 9 and 5, the comparison is (2, 5)
            // < (2, 9), so the level 9 rune goes first.
            return std::tie(x.color, y.level) < std::tie(y.color, x.level);
        case SortType::Level:
            return std::tie(y.level, y.color) < std::tie(x.level, x.color);
        default:
            // With the colour order every key is 0, so the comparison falls through to colour and
            // then level, both descending.
            return std::tie(y.key, y.color, y.level) < std::tie(x.key, x.color, x.level);
        }
    });
    for (std::size_t i = 0; i < runes.size(); ++i)
        runes[i] = keyed[i].second;
}

// The filters are cumulative and the result keeps inventory order. An empty switchOn function
// turns the feature check off instead of rejecting everything.
ItemList FreeRunes(const ItemList& owned, const std::string& setId, const std::string& partFilter,
                   const std::function<bool(const std::string&)>& switchOn) {
    ItemList out;
    for (const auto& item : owned) {
        const auto row = item && item->RuneData ? item->ItemStaticData() : nullptr;
        if (!row || !item->EquipRoleID.empty()) continue;
        if (switchOn && !switchOn(row->VersionControl)) continue;
        if (!setId.empty()) {
            // The basic row is looked up just for a set filter, so a rune lacking that row is
            // still listed when no set is asked for.
            const auto basic = item->RuneData->RuneStaticData();
            if (!basic || basic->SetID != setId) continue;
        }
        // The slot is compared as decimal text: EQUIP_PART 3 matches "3" but not "03". An empty
        // partFilter matches nothing, since "0" is the value that means all slots.
        if (partFilter != "0" && std::to_string(row->EQUIP_PART) != partFilter) continue;
        out.push_back(item);
    }
    return out;
}

ItemList RuneExpItems(const ItemList& owned) {
    ItemList out;
    for (const auto& item : owned) {
        const auto row = item ? item->ItemStaticData() : nullptr;
        if (row && row->IsRuneExpItem()) out.push_back(item);
    }
    // Nulls were dropped by the loop above, so the comparator can dereference both sides.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return ColorOf(*a) < ColorOf(*b); });
    return out;
}

std::vector<SetLine> ActiveSetLines(const RuneManager::SetCountList& counts, std::size_t lineCount) {
    std::vector<SetLine> lines;
    for (const auto& [setId, count] : counts) {
        // Once the lines are full the remaining sets are passed over, so the order of counts
        // decides which sets are shown. With two lines and counts of 2, 4 and 2, the third set
        // gets none.
        if (lines.size() >= lineCount || !RuneSetStaticData::GetStaticData(setId)) continue;
        if (count >= 6) {
            lines.push_back({setId, true});
            if (lines.size() < lineCount) lines.push_back({setId, false});
        } else if (count >= 4) {
            lines.push_back({setId, true});
        } else if (count >= 2) {
            lines.push_back({setId, false});
        }
    }
    return lines;
}

// Builds the choice in two passes: the role's worn runes first, then the free ones as challengers.
// With a worn rune of colour 3 and free runes of colours 3, 4 and 4 for the same slot, the first
// free rune ties and loses, the second replaces the worn one, and the third ties and loses.
RuneEquipRequest AutoEquipPlan(const ItemList& owned, const std::string& roleId) {
    // Slot text to the chosen rune, slots in the order first filled.
    std::vector<std::pair<std::string, ItemPtr>> chosen;
    // Returns a pointer into chosen, which a later emplace_back may invalidate. Look the slot up
    // again after adding an entry.
    const auto entry = [&chosen](const std::string& part) -> ItemPtr* {
        for (auto& [slot, rune] : chosen)
            if (slot == part) return &rune;
        return nullptr;
    };
    const auto slotOf = [](const ItemData& item) {
        const auto row = item.ItemStaticData();
        return row ? std::to_string(row->EQUIP_PART) : std::string();
    };
    for (const auto& item : owned) {
        if (!item || !item->RuneData || item->EquipRoleID != roleId || !item->ItemStaticData()) continue;
        // If two worn runes report the same slot, the first in inventory order is kept as the
        // choice.
        if (!entry(slotOf(*item))) chosen.emplace_back(slotOf(*item), item);
    }
    RuneEquipRequest request;
    for (const auto& item : owned) {
        if (!item || !item->RuneData || !item->EquipRoleID.empty() || !item->ItemStaticData()) continue;
        const std::string part = slotOf(*item);
        ItemPtr* slot = entry(part);
        if (!slot) {
            chosen.emplace_back(part, item);
            continue;
        }
        if (ColorOf(*item) > ColorOf(**slot)) {
            // The UID has to be recorded before the assignment below overwrites the entry.
            request.UnEquipRuneList.push_back((*slot)->UID());
            *slot = item;
        }
    }
    // Indexing the map creates the role's entry, so the check keeps EquipRuneList empty when there
    // is nothing to equip.
    if (!chosen.empty()) {
        auto& uids = request.EquipRuneList[roleId];
        // The list is the whole choice, including worn runes that kept their slot, not just the
        // changes.
        for (const auto& [slot, rune] : chosen)
            uids.push_back(rune->UID());
    }
    return request;
}

// Takes the list by value, so erasing and sorting leave the caller's list as it was. With a need
// of 700, one item worth 500 and five worth 100, it takes the 500 (200 left), then three of the
// 100s (100, 0, -100).
RuneMaterialMap OneKeyPicks(ItemList expItems, long long need) {
    // Nulls must go before the sort, whose comparator dereferences both sides.
    std::erase_if(expItems, [](const ItemPtr& item) { return !item; });
    std::stable_sort(expItems.begin(), expItems.end(),
                     [](const auto& a, const auto& b) { return a->SupportExp() > b->SupportExp(); });
    RuneMaterialMap picks;
    long long left = need;
    for (const auto& item : expItems) {
        const int worth = item->SupportExp();
        int count = 0;
        while (left >= 0 && count < item->Count) {
            ++count;
            left -= worth;
        }
        if (count > 0) picks.emplace_back(item, count);
    }
    return picks;
}

long long PickedExp(const RuneMaterialMap& picks) {
    // The cast widens before multiplying: 50,000 units worth 50,000 each give 2,500,000,000,
    // beyond a 32-bit int.
    long long total = 0;
    for (const auto& [item, count] : picks)
        if (item) total += static_cast<long long>(item->SupportExp()) * count;
    return total;
}

long long UpgradeCost(long long exp, float costMoney, float reduction) {
    // Rounds down twice, before and after the reduction. For 105 experience at 0.5 with a
    // reduction of 0.25, 52.5 becomes 52, and 0.75 x 52 gives 39.
    const double base = std::floor(static_cast<double>(exp) * static_cast<double>(costMoney));
    return static_cast<long long>(std::floor((1.0 - static_cast<double>(reduction)) * base));
}

} // namespace Game::rune_screen
