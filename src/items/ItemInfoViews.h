#pragma once

#include <memory>
#include <string>

namespace Game {

class ItemData;
class SkillStaticData;

// The item information views that ItemControl opens through the full-screen item info host. The host installs
// its implementation; until then a logging one stands in, and tests install a recording one.
class ItemInfoViews {
public:
    virtual ~ItemInfoViews() = default;
    // The treasure-box panel, given the box's drop id and the item's name once it is shown.
    virtual void ShowTreasureBox(const std::string& dropId, const std::string& itemName) = 0;
    virtual void ShowSkill(const std::shared_ptr<SkillStaticData>& skill) = 0;
    // The equipment view: no compare item, not an upgrade, not from the backpack, no close or sell callbacks.
    virtual void ShowEquipment(const std::shared_ptr<ItemData>& item) = 0;
    // The plain item view: not from the backpack, no close or sell callbacks.
    virtual void ShowItem(const std::shared_ptr<ItemData>& item) = 0;
};

} // namespace Game
