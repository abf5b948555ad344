#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "shops/ui/CustomStoreGridListUIControl.h"

namespace Game {

class CustomStoreGroup;
class CustomStoreGroupItem;
class CustomStoreProduct;
class NetCustomStore;

// The gift store screen, a lobby panel: a column of group buttons in ascending ShowIndex and the grid of the chosen
// group's products. Limited products and products of no known group are not listed here. Every showing rebuilds
// the groups from the held catalogue (asked for once when none is held); the chosen group survives while the
// panel lives.
class CustomStoreUIControl final : public Panel<CustomStoreUIControl> {
public:
    static constexpr const char* Name = "UI/Store/New/CustomStoreUIControl";
    // Day of the year (game clock) the screen was last shown; the lobby's red point reads it.
    static constexpr const char* OpenUIDate = "CustomStoreOpenDate";

#define GC_CUSTOM_STORE_UI_FIELDS(F)                                                                                   \
    F(eng::Ref<Game::CustomStoreGridListUIControl>, CustomStoreGridListUIControl)                                      \
    F(eng::Ref<eng::ui::RecyclingList>, LoopScrollRect_Buttons)                                                        \
    F(eng::Ref<eng::GameObject>, GroupTemplate)
    ENG_DECLARE_FIELDS(GC_CUSTOM_STORE_UI_FIELDS)

    // The listed products by GroupID, and the groups that have some, in button order.
    std::map<std::string, std::vector<std::shared_ptr<CustomStoreProduct>>> StoreList;
    std::vector<std::shared_ptr<CustomStoreGroup>> _ActiveGroupList;
    std::string _NowGroup;

    void Show();
    void DisplayGroupItem(eng::GameObject& button, int index);
    void OnGroupClick(CustomStoreGroupItem& button);
    void RefreshGroupItems();
    void RefreshProducts();
    // The catalogue's group of _NowGroup, or null.
    std::shared_ptr<CustomStoreGroup> NowCustomStoreGroup() const;

    void OnEnable() override {
        Show();
    }

protected:
    void OnAwake() override;

private:
    void OnCatalogue(const std::shared_ptr<NetCustomStore>& inStore);
};
ENG_RECORD_DECLARE(CustomStoreUIControl)
ENG_REGISTER_COMPONENT(CustomStoreUIControl)

} // namespace Game
