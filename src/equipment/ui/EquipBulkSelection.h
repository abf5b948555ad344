#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Game {

class ItemData;

// What the bulk sell and break panels share: the pieces that may go, the quality toggles and the request map.
namespace equip_bulk {

using ItemList = std::vector<std::shared_ptr<ItemData>>;

// An equipment-type item with an equipment record that no role wears and that is not locked.
bool IsFreePiece(const ItemData& item);
// The inventory items (in inventory order) that pass the test; empty without an account.
ItemList OwnedItems(bool (*test)(const ItemData&));
// Whether the toggle of the item row's colour is on; toggles[c] is colour c's, a colour without one never passes.
bool ColourOn(const ItemData& item, const std::vector<eng::Ref<eng::ui::Toggle>>& toggles);
void SetToggle(const eng::Ref<eng::ui::Toggle>& toggle, bool on);
// {UID: 1}, one entry per item.
std::map<std::string, int> OneUnitEach(const ItemList& items);

} // namespace equip_bulk
} // namespace Game
