#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/widgets/AttrItem.h"
#include "engine/core/Ref.h"

namespace Game {

class AttributeData;

// Fills the attribute rows (AttrItem) the role panels share. A row the template lacks is skipped.
class RoleAttrRows {
public:
    using List = std::vector<eng::Ref<AttrItem>>;

    // Row `index` of the list: the localized name of `nameKey` and the value text.
    static void SetRow(const List& list, std::size_t index, const std::string& nameKey, const std::string& value);
    // The four attack rows (attack, critical rate, critical damage, attack speed) and the four defence rows
    // (hit points, defence, critical resistance, speed) of an attribute set.
    static void FillAttackAndDefence(const List& attackList, const List& defenceList, const AttributeData& set);
};

} // namespace Game
