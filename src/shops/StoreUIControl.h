#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace Game {

class AccountManager;
class ActivityStaticData;

// The store panel. So far what the activity shops' openers set (the dynamic-store mark, the on-show refresh and the
// activity whose shop is selected), the shop tab's manual reset, the scroll arrows and the box purchase of the
// treasure boxes; the shop lists land with the shops.
class StoreUIControl final : public Panel<StoreUIControl> {
public:
    static constexpr const char* Name = "UI/Store/StoreUIControl";

    // The shop whose goods the shop tab sells and resets by hand.
    static constexpr int ResetShopType = 3;

    eng::Ref<eng::GameObject> ResetMoneyShopButton;
    eng::Ref<eng::ui::Text> ResetMoneyShopCostText;
    eng::Ref<eng::GameObject> UpArrow;
    eng::Ref<eng::GameObject> DownArrow;
    // The account model the panel reads; none: the client object's.
    AccountManager* AccountModel = nullptr;

    // An activity store (opened from an activity's own shop button).
    bool IsDynamicStore = false;
    // The activity whose shop is selected; none: the default shop.
    std::shared_ptr<ActivityStaticData> SelectActivity;
    int RefreshCount = 0;

    // The on-show refresh (title, default panel, buttons).
    void OnShowRefresh() { ++RefreshCount; }
    // Builds the activity shops' buttons (with the shop lists).
    void ProcessActivityButton() {}
    // Whether the shop-tab selection mark shows.
    bool ShopSelectShown = true;
    // The activity whose shop button is marked as selected; none: no activity button.
    std::shared_ptr<ActivityStaticData> ToggledActivity;

    // Shows or hides the shop-tab selection mark.
    void OnShopSelect(bool show) { ShopSelectShown = show; }
    // Opens an activity's shop (its lists land with the shops).
    void OnActivityStore(std::shared_ptr<ActivityStaticData> inActivity) { SelectActivity = std::move(inActivity); }
    // Marks the activity's shop button as selected.
    void ResetToggle(std::shared_ptr<ActivityStaticData> inActivity) { ToggledActivity = std::move(inActivity); }
    // Opens the store on that activity's shop.
    void SetActivityStoreSelect(std::shared_ptr<ActivityStaticData> inActivity) {
        SelectActivity = std::move(inActivity);
    }

    // The shop tab: its selection mark and the manual reset button with the next reset's cost (hidden without a
    // reset record or once no paid reset is left).
    void OnShop();
    // Resets the shop tab's goods for premium currency after the player confirms; short of it, the box that says
    // so and no request.
    void OnResetMoneyShop();
    // The scroll arrows for the list's scroll value (1 at the top, 0 at the bottom).
    void UpdateArrow(float inValue);

    // The store's box purchase (the treasure boxes buy through it): the show opens at the end of the frame, then
    // `onDone` runs; a missing product or a price the player cannot pay runs `onDone` at once.
    void OnBuyBoxItem(const std::string& inStoreID, bool IsOpenByStore, std::function<void()> onDone);

    // Both scroll arrows start hidden.
    void OnAwake() override;
    void OnEnable() override { OnShowRefresh(); }

private:
    AccountManager* Model() const;
    int ResetCount() const;
};
ENG_RECORD(StoreUIControl, ENG_FIELD(IsDynamicStore), ENG_FIELD(ResetMoneyShopButton),
           ENG_FIELD(ResetMoneyShopCostText), ENG_FIELD(UpArrow), ENG_FIELD(DownArrow))
ENG_REGISTER_COMPONENT(StoreUIControl)

} // namespace Game
