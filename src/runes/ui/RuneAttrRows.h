#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "character/data/AttributeDisplay.h"
#include "engine/core/Ref.h"

namespace Game {

class AttrItem;
class RuneData;

// What the rune info and level-up panels show of a rune's attributes, and the sub-attribute rows still locked.
namespace rune_rows {

// The display map (short names off, colours off, base rates on) of the rune's main attribute at `level`; nullopt
// when the main attribute row or its reference row at that level is missing.
std::optional<AttributeDisplay::ValueMap> MainAttributeMap(const RuneData& rune, int level);
// The display map of the rune's sub-attributes summed into one attribute set; keys without a sub-attribute row
// add nothing.
AttributeDisplay::ValueMap SubAttributeMap(const RuneData& rune);
// The level at which the k-th locked slot (k from 0) of a rune at `level` opens.
int UnlockLevel(int level, int k);
// Rows from `first` on are shown locked with the level their slot opens at; a row whose level lies above the
// top level of the rune's level group is hidden.
void ShowLockedRows(const std::vector<eng::Ref<AttrItem>>& rows, std::size_t first, const RuneData& rune);
// A number with at most one decimal ("0.#").
std::string OneDecimal(double value);
// The number a display value starts with ("4.5%" -> 4.5); 0 for none.
double ValueNumber(const std::string& value);
// The experience fraction of the rune towards its next level: Exp over the level row's CostExp, 0 without a
// row or a cost below 1.
double ExpFraction(const RuneData& rune);

} // namespace rune_rows
} // namespace Game
