#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "shops/ui/CustomStoreGridListUIControl.h"
#include "shops/ui/ShopUIControl.h"

namespace Game {

class AccountManager;
class ActivityStaticData;
class CustomStoreProduct;
class StoreActivityButtonUI;

// The store panel: the box and energy pages, the shop tab with its manual reset, one button per open activity
// shop and the activity-shop page. It has two modes: the plain store (its own buttons, reopening the last plain
// page or the box page) and the dynamic store the lobby opens (the activity buttons and the tabs, reopening the
// last of those pages); once dynamic it stays so for the panel's life. The treasure boxes buy through it.
class StoreUIControl final : public Panel<StoreUIControl> {
public:
    static constexpr const char* Name = "UI/Store/StoreUIControl";

    // The page shown.
    enum class StoreType {
        Node = 0,
        BuyBox = 1,
        BuyEnergy = 2,
        BuyMoney = 3,
        ShopPanel = 5,
        CustomStore = 6,
        ActivityStore = 7
    };

    // The shop whose goods the shop tab sells and resets by hand.
    static constexpr int ResetShopType = 3;

#define GC_STORE_UI_CONTROL_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::GameObject>, BuyBox, BuyEnergy, ShopSelect, CustomStoreSelect, GuildStorePanel)                    \
    F(eng::Ref<eng::ui::Toggle>, ShopToggle, CustomStoreToggle)                                                        \
    F(eng::Ref<ShopUIControl>, ShopPanel)                                                                              \
    F(eng::Ref<CustomStoreGridListUIControl>, CustomStorePanel)                                                        \
    F(eng::Ref<eng::GameObject>, DefaultItemPrefab, ToggleParent, Background, Banner, DynamicBgBackground,             \
      DynamicBanner, DynamicBannerRawImage, Remind_Box, Remind_Energy)                                                 \
    F(eng::Ref<eng::GameObject>, ResetMoneyShopButton, UpArrow, DownArrow)                                             \
    F(eng::Ref<eng::ui::Text>, ResetMoneyShopCostText)                                                                 \
    F(eng::Ref<eng::ui::Button>, BuyBoxButton, BuyEnergyButton, BuyMoneyButton, DropTipButton, DropSkillTipButton)     \
    F(eng::Ref<eng::GameObject>, FirstAddGold, BonusGift, NewAccountBonusGift, DoubleAddGold, AccumulateAddGold_A,     \
      AccumulateAddGold_B, AccumulateAddGold_C, AccumulateAddGold_Step, GrowthPlan, CostGoldReward, LuckyCat,          \
      ExchangeCardObject, LittleMaryButton, Remind_ExchangeCard, Remind_LittleMary)
    ENG_DECLARE_FIELDS(GC_STORE_UI_CONTROL_FIELDS)

    // The account model the panel reads; none: the client object's.
    AccountManager* AccountModel = nullptr;

    // The dynamic store (the lobby's), which lists the activity shops.
    bool IsDynamicStore = false;
    // The activity-shop buttons made at run time, and the other buttons of the button row.
    std::vector<eng::Ref<StoreActivityButtonUI>> DynamicStoreButtons;
    std::vector<eng::Ref<eng::GameObject>> StoreButtons;
    // The last page opened in dynamic and in plain mode, reopened when the mode's buttons show again.
    std::function<void()> DisPlayActivityPanelAction;
    std::function<void()> DisPlayStorePanelAction;
    // The gift-store products the gift tab shows.
    std::vector<std::shared_ptr<CustomStoreProduct>> StoreList;
    // The page shown last.
    StoreType ShownPage = StoreType::Node;
    // The activity given to the activity-shop page; none: no activity shop opened.
    std::shared_ptr<ActivityStaticData> SelectActivity;
    // Whether the shop-tab selection mark shows.
    bool ShopSelectShown = true;
    // The activity whose shop button is marked as selected; none: no activity button.
    std::shared_ptr<ActivityStaticData> ToggledActivity;

    // The show-time refresh: the top bar's title for the mode, no page, the mode's buttons (reopening its last
    // page) and the red points.
    void OnShowRefresh();
    // Makes the buttons of the activity shops open today whose goods can be bought.
    void ProcessActivityButton();
    // Shows one page, then runs `onDone`.
    void DisPlayPanel(StoreType inPage, std::function<void()> onDone = nullptr);
    // Shows the buttons of the current mode and reopens its last page (plain mode without one: the box page).
    void DisPlayButton();
    // The box page's red point while a normal summon has a free use.
    void RefreshRemind();

    // The plain pages; each is remembered as the plain mode's last page.
    void OnBuyBox();
    void OnBuyEnergy();
    // The money page has no object of its own: every page is hidden.
    void OnBuyMoney();
    // Shows or hides the shop-tab selection mark.
    void OnShopSelect(bool show);
    // The shop tab: its goods, its selection mark and the manual reset button with the next reset's cost (hidden
    // without a reset record or once no paid reset is left).
    void OnShop();
    // The shop's reset answered: on success the shop page shows again.
    void OnShopReset(bool ok);
    // Resets the shop tab's goods for premium currency after the player confirms; short of it, the box that says
    // so and no request.
    void OnResetMoneyShop();
    // The gift-store tab of the dynamic store.
    void OnGiftPackage();
    // The gift store as a plain page, under its feature switch.
    void OnCustomStore();
    // An activity's shop: nothing for a self-choice shop whose ticket the player lacks.
    void OnActivityStore(std::shared_ptr<ActivityStaticData> inActivity);
    // Opens the shop of the activity button of the same type and group; nothing without one.
    void SetActivityStoreSelect(std::shared_ptr<ActivityStaticData> inActivity);
    // The selection marks: without an activity id the tab of the page, else the buttons of the activity's group.
    void ResetToggle(std::shared_ptr<ActivityStaticData> inActivity, StoreType inPage = StoreType::Node);
    // The drop tips of the box page.
    void OnDropTip();
    void OnDropSkillTip();
    // The scroll arrows for the list's scroll value (1 at the top, 0 at the bottom).
    void UpdateArrow(float inValue);

    // Whether the activity's shop goods can be listed: a plain row of that type with an item under switches that
    // are on, or a record of the account's of that type whose item exists.
    bool CheckActivityShopList(int inStoreType) const;

    // The registry names of the event panels the shortcuts open.
    static constexpr const char* BonusGiftPanelName = "UI/BusinessActivity/BonusGift/BonusGiftPanel";
    static constexpr const char* NewAccountBonusGiftPanelName =
        "UI/BusinessActivity/BonusGift/NewAccountBonusGiftPanel";
    static constexpr const char* DoubleAddGoldPanelName = "UI/BusinessActivity/DoubleAddGold/DoubleAddGoldPanel";
    static constexpr const char* FreeChooseCardName =
        "UI/Store/FreeChooseCardUIControl"; // FreeChooseCardUIControl::Name
    static constexpr const char* AddGoldRewardPanelNames[3] = {
        "UI/BusinessActivity/AddGoldReward/AddGoldRewardPanel_A",
        "UI/BusinessActivity/AddGoldReward/AddGoldRewardPanel_B",
        "UI/BusinessActivity/AddGoldReward/AddGoldRewardPanel_C"};
    static constexpr const char* CostGoldRewardPanelName = "UI/BusinessActivity/CostGoldReward/CostGoldRewardPanel";
    static constexpr const char* GrowthPlanPanelName = "UI/BusinessActivity/GrowthPlan/GrowthPlan";

    // The event shortcuts: each opens its event's panel, some under their feature switch and after the event's
    // table (and record) came.
    void OnFirstAddGold();
    void OnBounsGift();
    void OnNewAccountBonusGift();
    void OnDoubleAddGold();
    void OnAccumulateAddGold_A();
    void OnAccumulateAddGold_B();
    void OnAccumulateAddGold_C();
    void OnAccumulateAddGold_Step();
    // The spending reward: the new-account event within its first days, else the lasting one.
    void OnCostGoldReward();
    // Opens the growth plan once its record came.
    void OnGrowthPlan();
    void OnLucyCat() {}
    void OnLittleMary();
    void OnExchangeCardButton();
    // The legal notices at that page.
    void OnShowJapLaws(int inPage);

    // The store's box purchase (the treasure boxes buy through it): the show opens at the end of the frame, then
    // `onDone` runs; a missing product or a price the player cannot pay runs `onDone` at once.
    void OnBuyBoxItem(const std::string& inStoreID, bool IsOpenByStore, std::function<void()> onDone);

    void OnEnable() override {
        OnShowRefresh();
    }
    bool WantsUpdate() const override {
        return true;
    }
    // In plain mode inside the lobby the event shortcuts are hidden, the card exchange as the lobby says.
    void Update() override;
    void OnDisable() override;

protected:
    // Collects the button row, makes the activity buttons and hides both scroll arrows.
    void OnAwake() override;

private:
    AccountManager* Model() const;
    int ResetCount() const;
    bool Holds(const std::string& inItemID) const;
    // A self-choice shop whose ticket the player does not hold.
    bool LacksTicket(const ActivityStaticData& inActivity) const;
    void CreateActivityButton(const std::vector<std::shared_ptr<ActivityStaticData>>& inActivities, StoreType inPage);
    void RemoveActivityButton(StoreActivityButtonUI* inButton);
    void OnShopToggled(bool on);
    void OnCustomStoreToggled(bool on);
    void Remember(void (StoreUIControl::*inPage)(), bool inDynamic);
};
ENG_RECORD_DECLARE(StoreUIControl)
ENG_REGISTER_COMPONENT(StoreUIControl)

} // namespace Game
