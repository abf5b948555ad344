#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class AccountManager;
class StoreProductItemControl;

// The store's shop tab: one product cell per row of its shop type, in table order, skipping the ids the asset
// leaves out and rows whose switches are off; cells are reused between showings. Showing its object fills it.
class ShopUIControl final : public Panel<ShopUIControl> {
public:
    // The shop type listed (the premium-currency shop unless the asset says otherwise).
    int StoreType = 3;
    // Product ids not to list.
    std::vector<std::string> IgnoreIdList;
    // The product cell template (hidden; cells are made beside it).
    eng::Ref<eng::GameObject> ShopItemPrefab;
    // The account model the cells read; none: the client object's.
    AccountManager* AccountModel = nullptr;

    // The cells shown, and the spare ones.
    std::vector<eng::Ref<StoreProductItemControl>> ItemList;
    std::vector<eng::Ref<StoreProductItemControl>> CacheList;

    // Fills the tab with the goods of its shop type and shows it; nothing before the account model exists.
    void Show();

    void OnEnable() override { Show(); }

private:
    AccountManager* Model() const;
    StoreProductItemControl* TakeCell();

    bool filling_ = false;
};
ENG_RECORD_DECLARE(ShopUIControl)
ENG_REGISTER_COMPONENT(ShopUIControl)

} // namespace Game
