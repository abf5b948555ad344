#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game {

class EquipData;
class ItemData;
class LevelEventStaticData;

// What the equipment screen decides without widgets: the grid's two orders, the best pieces for auto-equip, the
// one-key choice of experience items, the level-up price and the role-arrow step. Main thread only.
namespace equip_screen {

using ItemPtr = std::shared_ptr<ItemData>;
using ItemList = std::vector<ItemPtr>;
// Picked material to units, in the order first picked.
using MaterialMap = std::vector<std::pair<ItemPtr, int>>;
// Part number to piece, in the order the parts were filled.
using PartMap = std::vector<std::pair<int, ItemPtr>>;

// The equipment order: one static id by the higher equipment level, one colour by the larger numeric static id,
// else the higher colour first. Ids that read as the same number are told apart by their text, so that the order
// stays strict and weak for a sort.
bool EquipmentBefore(const ItemData& x, const ItemData& y);
// The material-first order: equipment experience items (type 19), then class-up items (25), then the rest, each
// rank in the equipment order. The rank settles two items of one material type, which a sort needs.
bool MaterialFirstBefore(const ItemData& x, const ItemData& y);
// The grid's display order of a base list: pieces of the role's special weapon and every non-equipment item in the
// material-first order, then the other pieces in the equipment order. Sorts are stable: equals keep list order.
ItemList GridOrder(const ItemList& base, int specialWeapon);

// Auto-equip's choice among the free pieces: by effective value (the factor of special or other pieces times the
// fight value of the piece's attributes), highest first and equals in list order; the first piece of the special
// weapon takes part 20, every other piece the first free part of 1 to 8; at most nine pieces.
PartMap BestEquipMap(const ItemList& candidates, int specialWeapon, float specialFactor, float otherFactor);

// The experience the piece still takes before its level cap; 0 or less when it needs none.
long long NeededExp(const EquipData& record, const LevelEventStaticData* accountLevel);
// The one-key choice: experience items of type 19 from the smallest, one unit at a time while the need is 1 or
// more, up to each item's owned count; adds to `picked` without emptying it. Items that give no experience are
// passed over: a unit of them would be used up for nothing.
void AddMaterial(const EquipData& record, const LevelEventStaticData* accountLevel, const ItemList& owned,
                 MaterialMap& picked);

// Units picked of the item; 0 when it is not picked.
int UnitsOf(const MaterialMap& picked, const ItemPtr& item);
// Sets the units of the item; 0 or less unpicks it. A new pick goes to the end.
void SetUnits(MaterialMap& picked, const ItemPtr& item, int units);
// The experience of all picked units.
long long PickedExp(const MaterialMap& picked);
// floor((1 - reduce) x floor(rate x exp)), never below 0.
long long AddExpCost(float rate, long long exp, float reduce);

// The index the role arrows step to from `index` (-1 when the role is not listed) in a list of `count`: one on,
// wrapping to the other end; -1 for an empty list.
int StepRoleIndex(int index, int count, bool isRight);

} // namespace equip_screen

} // namespace Game
