#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Game {

class ItemData;
class SkillStaticData;

// The item information views that ItemControl opens, a client service: the full-screen item info host installs
// them (InstallItems); unset, the default only logs what it would have opened.
class ItemInfoViews {
public:
    static constexpr std::string_view ServiceName = "ItemInfoViews";
    class Default;

    virtual ~ItemInfoViews() = default;
    // The treasure-box panel, given the box's drop id and the item's name once it is shown.
    virtual void ShowTreasureBox(const std::string& dropId, const std::string& itemName) = 0;
    virtual void ShowSkill(const std::shared_ptr<SkillStaticData>& skill) = 0;
    // The equipment view: no compare item, not an upgrade, not from the backpack, no close or sell callbacks.
    virtual void ShowEquipment(const std::shared_ptr<ItemData>& item) = 0;
    // The plain item view: not from the backpack, no close or sell callbacks.
    virtual void ShowItem(const std::shared_ptr<ItemData>& item) = 0;
};

class ItemInfoViews::Default final : public ItemInfoViews {
public:
    void ShowTreasureBox(const std::string& dropId, const std::string& itemName) override;
    void ShowSkill(const std::shared_ptr<SkillStaticData>& skill) override;
    void ShowEquipment(const std::shared_ptr<ItemData>& item) override;
    void ShowItem(const std::shared_ptr<ItemData>& item) override;
};

} // namespace Game
