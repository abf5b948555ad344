#pragma once

#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class NewStoreStaticData;

// The slot minigame's score shop, a view on the slot page: the slot shop's rows (type 10) whose switches are on, one
// product cell each, the shop's reset with its price, and the score.
class LittleMaryShopPanel final : public Panel<LittleMaryShopPanel> {
public:
    static constexpr const char* Name = "LittleMaryShopPanel";
    static constexpr int ShopType = 10;

#define GC_LITTLE_MARY_SHOP_PANEL_FIELDS(F)                                                                            \
    F(eng::Ref<eng::ui::RecyclingList>, LoopScroll)                                                                    \
    F(eng::Ref<eng::GameObject>, ShopCell)                                                                             \
    F(eng::Ref<eng::ui::Button>, ResetButton, BackButton)                                                              \
    F(eng::Ref<eng::ui::Text>, ResetCostText, Score)                                                                   \
    F(eng::Ref<eng::ui::Image>, DKPIcon)                                                                               \
    F(int, LastActivityIndex)
    ENG_DECLARE_FIELDS(GC_LITTLE_MARY_SHOP_PANEL_FIELDS)

    std::vector<std::shared_ptr<NewStoreStaticData>> ShopItems;

    // The slot shop's rows whose switches are on, in table order.
    static std::vector<std::shared_ptr<NewStoreStaticData>> ShopRows();
    // Fills the shop.
    void OnSetData();
    // The reset button: asks, then resets the shop's products.
    void OnResetShop();
    // After a buy: the score, and the slot page shown again.
    void OnBuy();
    void RefreshScore();

protected:
    void OnAwake() override;

private:
    void DisplayItem(eng::GameObject& cell, int index);
    void DoReset();
    bool bound_ = false;
};
ENG_RECORD_DECLARE(LittleMaryShopPanel)
ENG_REGISTER_COMPONENT(LittleMaryShopPanel)

} // namespace Game
