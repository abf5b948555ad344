#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runes/RuneManager.h"
#include "runes/RuneRequests.h"
#include "runes/data/RuneMaterials.h"

namespace Game {

class ItemData;

// The rune screen's rules without its widgets: which items its list offers and in what order, the active set lines,
// the automatic equip plan, the one-key material picks and the level-up cost. Main thread only (reads the tables).
namespace rune_screen {

using ItemPtr = std::shared_ptr<ItemData>;
using ItemList = std::vector<ItemPtr>;

// The orders of the rune list, in the order of the sort menu's buttons.
enum class SortType {
    Default = 0,
    Color = 1,
    Level = 2,
    Attack = 3,
    Defrence = 4,
    MaxHP = 5,
    Critical = 6,
    CriticalValue = 7,
    CriticalResist = 8,
    ResistAll = 9,
};
inline constexpr int SortTypeCount = 10;

// The localization key of the order's label.
const char* SortLabelKey(SortType type);
// Sorts the runes by the order: Default is colour ascending, every other order puts the highest colour first among
// equal keys; level descending breaks the last ties. Items without a rune part or item row sort as zeros.
void SortRunes(ItemList& runes, SortType type);

// The owned runes nobody wears whose item row's feature switch is on, of the set when `setId` is not empty, of the
// slot when `partFilter` is not "0".
ItemList FreeRunes(const ItemList& owned, const std::string& setId, const std::string& partFilter,
                   const std::function<bool(const std::string&)>& switchOn);
// Every owned rune experience item, lowest colour first.
ItemList RuneExpItems(const ItemList& owned);

// One line of the active set names: the set and whether it is the four-piece colour (green) or the two-piece one.
struct SetLine {
    std::string setId;
    bool fourPiece = false;
    bool operator==(const SetLine&) const = default;
};
// The lines for the worn set counts (sets in the order given) on `lineCount` lines: 6 or more takes a four-piece
// line and, when one is left, a two-piece line; 4 and 5 a four-piece line; 2 and 3 a two-piece line; fewer none.
// Sets without a set row are skipped.
std::vector<SetLine> ActiveSetLines(const RuneManager::SetCountList& counts, std::size_t lineCount);

// The plan that puts the highest-colour free rune of each slot on the role: the role's worn runes start as the
// choice, free runes in inventory order replace an entry only with a higher colour, and every replaced entry is
// taken off. EquipRuneList is empty when no slot has a rune.
RuneEquipRequest AutoEquipPlan(const ItemList& owned, const std::string& roleId);

// Picks rune experience items, largest SupportExp first, one at a time while the need is 0 or more and units are
// left; items of which nothing is picked are left out. So the pick that brings the need to exactly 0 is followed
// by one more (a need of 100 in items worth 50 takes three, a need of 0 one); a need below 0 picks nothing.
RuneMaterialMap OneKeyPicks(ItemList expItems, long long need);
// The material experience of the picks: each item's SupportExp times its count.
long long PickedExp(const RuneMaterialMap& picks);
// floor((1 - reduction) x floor(exp x costMoney)).
long long UpgradeCost(long long exp, float costMoney, float reduction);

} // namespace rune_screen
} // namespace Game
