/*
 * Runs the store screen in two modes, chosen by IsDynamicStore: a fixed strip of shop buttons, or
 * a strip that also carries one button per running activity. Page handlers record themselves as
 * the page to reopen and then call DisPlayPanel, which shows that page and closes the others.
 * OnShowRefresh closes everything and replays the recorded page through DisPlayButton, so the mode
 * must be set before it runs. Activity buttons are copies of a hidden template, made from the
 * activities that pass the time, stock and ticket checks. The event shortcuts leave the pages
 * alone: they check a switch or query a manager, then open a separate screen.
 */
#include "shops/ui/StoreUIControl.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/Screens.h"
#include "account/model/AccountManager.h"
#include "activities/CostGoldRewardManager.h"
#include "activities/GrowthPlanManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/data/Screens.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"
#include "events/AddGoldRewardManager_A.h"
#include "events/AddGoldRewardManager_B.h"
#include "events/AddGoldRewardManager_C.h"
#include "events/AddGoldRewardManager_Step.h"
#include "events/BonusGiftManager.h"
#include "events/NewAccountBonusGiftManager.h"
#include "events/NewAccountCostGoldRewardManager.h"
#include "events/data/BonusGiftRecords.h"
#include "events/data/Screens.h"
#include "guilds/data/GuildLinks.h"
#include "items/ItemManager.h"
#include "shops/CustomStoreManager.h"
#include "shops/NetCustomStore.h"
#include "shops/StoreControl.h"
#include "shops/StoreManager.h"
#include "shops/data/CustomStoreData.h"
#include "shops/data/CustomStoreProduct.h"
#include "shops/data/NewStoreProduct.h"
#include "shops/data/NewStoreProducts.h"
#include "shops/data/NewStoreReset.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/ShopResetStaticData.h"
#include "shops/ui/FreeChooseCardUIControl.h"
#include "shops/ui/ShopWidgets.h"
#include "shops/ui/StoreActivityButtonUI.h"

namespace Game {

namespace {

// Waits, at the end of each frame, for the panel's object to be active, then puts the plain background and banner
// back: the activity variants show only until the first frame the panel is up ends.
eng::Routine PlainVariantsOnceShown(eng::Ref<StoreUIControl> inPanel) {
    for (;;) {
        co_yield eng::WaitEndOfFrame{};
        // The panel is looked up again after every wait, because it can be destroyed while the
        // routine is suspended; the routine then simply ends.
        StoreUIControl* panel = inPanel.Get();
        if (!panel) co_return;
        if (panel->gameObject().activeInHierarchy()) break;
    }
    if (StoreUIControl* panel = inPanel.Get()) {
        SetShown(panel->Banner, true);
        SetShown(panel->Background, true);
        SetShown(panel->DynamicBanner, false);
        SetShown(panel->DynamicBgBackground, false);
    }
}

} // namespace

// A model handed to the screen wins over the client's own. The result can be null, so callers test
// it before use.
AccountManager* StoreUIControl::Model() const {
    // Drawn without any account (no model handed, none held), the screen asks for none.
    if (AccountModel) return AccountModel;
    return AccountRecord() ? ModelAccess<StoreUIControl>::AccountModel() : nullptr;
}

// Resets already made for ResetShopType, or 0 when there is no model, account data or record. The
// price of the next reset is therefore looked up under this count plus one.
int StoreUIControl::ResetCount() const {
    AccountManager* model = Model();
    const auto record = model && model->AccountData ? model->AccountData->GetStoreResetData(ResetShopType) : nullptr;
    return record ? record->ResetCount : 0;
}

bool StoreUIControl::Holds(const std::string& inItemID) const {
    AccountManager* model = Model();
    return model && model->ItemManager && model->ItemManager->GetItemCount(inItemID) > 0;
}

// True only for an activity whose first product is of the self-chosen type and whose price item is
// not owned. With no product, or a product of another type, no ticket is needed and the answer is
// false.
bool StoreUIControl::LacksTicket(const ActivityStaticData& inActivity) const {
    const auto product = NewStoreStaticData::GetActivityFirstStaticData(inActivity.ID);
    return product && product->IsSelfChoseType() && !Holds(product->PriceItemID);
}

// Stores a page handler for DisPlayButton to replay later. There is one slot per mode, so each
// mode comes back to its own last page. The action holds a Ref and not a bare pointer, and does
// nothing once the panel is gone.
void StoreUIControl::Remember(void (StoreUIControl::*inPage)(), bool inDynamic) {
    auto action = [self = Self(), inPage] {
        if (StoreUIControl* panel = self.Get()) (panel->*inPage)();
    };
    (inDynamic ? DisPlayActivityPanelAction : DisPlayStorePanelAction) = std::move(action);
}

void StoreUIControl::OnAwake() {
    if (DefaultItemPrefab && DefaultItemPrefab->parent()) {
        // Siblings of the template that carry no StoreActivityButtonUI are the fixed buttons of
        // the ordinary store. Activity copies are made under the same parent, and this component
        // is what tells the two kinds apart.
        for (eng::GameObject* child : DefaultItemPrefab->parent()->Children())
            if (child != DefaultItemPrefab.Get() && !child->GetComponent<StoreActivityButtonUI>())
                StoreButtons.emplace_back(child);
        // The template itself stays hidden; CreateActivityButton switches each copy on.
        DefaultItemPrefab->SetActive(false);
    }
    Listen(ShopToggle, &StoreUIControl::OnShopToggled);
    Listen(CustomStoreToggle, &StoreUIControl::OnCustomStoreToggled);
    Listen(BuyBoxButton, &StoreUIControl::OnBuyBox);
    Listen(BuyEnergyButton, &StoreUIControl::OnBuyEnergy);
    Listen(BuyMoneyButton, &StoreUIControl::OnBuyMoney);
    Listen(ResetMoneyShopButton, &StoreUIControl::OnResetMoneyShop);
    Listen(DropTipButton, &StoreUIControl::OnDropTip);
    Listen(DropSkillTipButton, &StoreUIControl::OnDropSkillTip);
    Listen(FirstAddGold, &StoreUIControl::OnFirstAddGold);
    Listen(BonusGift, &StoreUIControl::OnBounsGift);
    Listen(NewAccountBonusGift, &StoreUIControl::OnNewAccountBonusGift);
    Listen(DoubleAddGold, &StoreUIControl::OnDoubleAddGold);
    Listen(AccumulateAddGold_A, &StoreUIControl::OnAccumulateAddGold_A);
    Listen(AccumulateAddGold_B, &StoreUIControl::OnAccumulateAddGold_B);
    Listen(AccumulateAddGold_C, &StoreUIControl::OnAccumulateAddGold_C);
    Listen(AccumulateAddGold_Step, &StoreUIControl::OnAccumulateAddGold_Step);
    Listen(CostGoldReward, &StoreUIControl::OnCostGoldReward);
    Listen(GrowthPlan, &StoreUIControl::OnGrowthPlan);
    Listen(LuckyCat, &StoreUIControl::OnLucyCat);
    Listen(LittleMaryButton, &StoreUIControl::OnLittleMary);
    Listen(ExchangeCardObject, &StoreUIControl::OnExchangeCardButton);
    ProcessActivityButton();
    SetShown(UpArrow, false);
    SetShown(DownArrow, false);
}

void StoreUIControl::OnShopToggled(bool on) {
    // A toggle also reports being switched off; only switching on opens the page.
    if (on) OnShop();
}

void StoreUIControl::OnCustomStoreToggled(bool on) {
    if (on) OnGiftPackage();
}

void StoreUIControl::OnShowRefresh() {
    ClientServices::Current().Get<LobbyLinks>().NoteTitle(
        gameObject(), LocalizationText::Get(IsDynamicStore ? "UI_Store_Shop_Title" : "UI_Shop"));
    // Node closes every page first, so the page that DisPlayButton replays is opened afresh and
    // not shown on top of an old state.
    DisPlayPanel(StoreType::Node);
    DisPlayButton();
    RefreshRemind();
}

void StoreUIControl::OnDisable() {
    ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::Store);
}

void StoreUIControl::DisPlayButton() {
    for (const auto& button : DynamicStoreButtons)
        if (button) button->gameObject().SetActive(IsDynamicStore);
    for (const auto& button : StoreButtons)
        SetShown(button, !IsDynamicStore);
    // The two modes differ when nothing has been recorded yet: the ordinary store falls back to
    // the box page, while the dynamic one keeps all pages closed.
    if (IsDynamicStore) {
        if (DisPlayActivityPanelAction) DisPlayActivityPanelAction();
    } else if (DisPlayStorePanelAction) {
        DisPlayStorePanelAction();
    } else {
        OnBuyBox();
    }
}

// Shows the page that matches inPage and hides the others; Node matches none of them, so it closes
// all. onDone runs before this method returns and does not wait for the custom store's query.
void StoreUIControl::DisPlayPanel(StoreType inPage, std::function<void()> onDone) {
    ShownPage = inPage;
    SetShown(BuyBox, inPage == StoreType::BuyBox);
    SetShown(BuyEnergy, inPage == StoreType::BuyEnergy);
    SetShown(GuildStorePanel, inPage == StoreType::ActivityStore);
    if (ShopPanel) {
        // The model goes in before Show, so that the shop panel has the same account as this
        // screen when it appears.
        ShopPanel->AccountModel = AccountModel;
        if (inPage == StoreType::ShopPanel)
            ShopPanel->Show();
        else
            ShopPanel->Hide();
    }
    AccountManager* model = Model();
    if (inPage == StoreType::CustomStore && model && model->CustomStoreManager) {
        model->CustomStoreManager->QueryShowData(false, [self = Self()](std::shared_ptr<NetCustomStore> inStore) {
            // The answer can come after the panel is gone or without data; both cases end here and
            // leave StoreList as it was. The account is read anew below, since it too may have
            // changed since the query.
            StoreUIControl* panel = self.Get();
            if (!panel || !inStore || !inStore->CustomStoreData) return;
            AccountManager* current = panel->Model();
            // Without account info the list is built for level 1.
            const int level =
                current && current->AccountData && current->AccountData->Info ? current->AccountData->Info->Level : 1;
            // The list is rebuilt from scratch for each answer, so repeated visits don't pile up
            // products. Limit products are left out.
            panel->StoreList.clear();
            for (const auto& product : inStore->CustomStoreData->GetShowStoreList(level))
                if (product && !product->IsLimitProduct()) panel->StoreList.push_back(product);
            if (!panel->CustomStorePanel) return;
            panel->CustomStorePanel->Show();
            panel->CustomStorePanel->SetItems(panel->StoreList);
        });
    } else if (CustomStorePanel) {
        CustomStorePanel->Hide();
    }
    // Background and banner come in a plain and an activity variant; exactly one set is switched
    // on here. OnActivityStore later puts the plain set back through PlainVariantsOnceShown.
    const bool activity = inPage == StoreType::ActivityStore;
    SetShown(Background, !activity);
    SetShown(Banner, !activity);
    SetShown(DynamicBgBackground, activity);
    SetShown(DynamicBanner, activity);
    SetShown(DynamicBannerRawImage, activity);
    if (onDone) onDone();
}

// The box mark lights while at least one normal summon is free; without a model or store manager
// it is off. The energy mark is switched off in every case.
void StoreUIControl::RefreshRemind() {
    AccountManager* model = Model();
    SetShown(Remind_Box, model && model->StoreManager && model->StoreManager->AnyFreeNormalSummon());
    SetShown(Remind_Energy, false);
}

void StoreUIControl::OnBuyBox() {
    // Recorded in the ordinary store's slot, so the next OnShowRefresh in that mode returns to
    // this page. The energy and money handlers below work the same way.
    Remember(&StoreUIControl::OnBuyBox, false);
    DisPlayPanel(StoreType::BuyBox);
}

void StoreUIControl::OnBuyEnergy() {
    Remember(&StoreUIControl::OnBuyEnergy, false);
    DisPlayPanel(StoreType::BuyEnergy);
}

void StoreUIControl::OnBuyMoney() {
    Remember(&StoreUIControl::OnBuyMoney, false);
    DisPlayPanel(StoreType::BuyMoney);
}

// Keeps the flag and the visible mark in step; change the mark through this method and not
// directly.
void StoreUIControl::OnShopSelect(bool show) {
    ShopSelectShown = show;
    SetShown(ShopSelect, show);
}

void StoreUIControl::OnShop() {
    IsDynamicStore = true;
    Remember(&StoreUIControl::OnShop, true);
    DisPlayPanel(StoreType::ShopPanel);
    // Both marks are set here although ResetToggle sets them too, because ResetToggle returns
    // early when there is no ToggleParent.
    OnShopSelect(true);
    SetShown(CustomStoreSelect, false);
    // A null activity clears the selection mark on the activity buttons.
    ResetToggle(nullptr, StoreType::ShopPanel);
    AccountManager* model = Model();
    const auto record = model && model->AccountData ? model->AccountData->GetStoreResetData(ResetShopType) : nullptr;
    // The price shown is that of the next reset: with ResetCount 2 it is the cost of reset 3.
    // Without a record the cost is 0, which hides the reset button below.
    const int cost = record ? ShopResetStaticData::GetResetCost(ResetShopType, record->ResetCount + 1) : 0;
    if (ResetMoneyShopCostText) ResetMoneyShopCostText->text = std::to_string(cost);
    SetShown(ResetMoneyShopButton, cost > 0);
}

// The dynamic mode's custom store page: the same steps as OnShop, with the selection marks the
// other way round.
void StoreUIControl::OnGiftPackage() {
    IsDynamicStore = true;
    Remember(&StoreUIControl::OnGiftPackage, true);
    DisPlayPanel(StoreType::CustomStore);
    OnShopSelect(false);
    SetShown(CustomStoreSelect, true);
    ResetToggle(nullptr, StoreType::CustomStore);
}

void StoreUIControl::OnCustomStore() {
    AccountManager* model = Model();
    // With the custom store's switch off, or no model to ask, the current page and mode stay
    // untouched.
    if (!model || !model->VersionControlManager ||
        !model->VersionControlManager->IsVersionActive(VersionControlManager::CustomStore))
        return;
    IsDynamicStore = true;
    Remember(&StoreUIControl::OnCustomStore, false);
    DisPlayPanel(StoreType::CustomStore, Bind(&StoreUIControl::RefreshRemind));
}

// Resets the shop's goods for gold after a confirmation. If the limit were 5 and 2 resets were
// made, reset 3 would be priced; at a count of 5 the click does nothing.
void StoreUIControl::OnResetMoneyShop() {
    const int count = ResetCount();
    if (count >= ShopResetStaticData::GetResetCount(ResetShopType)) return;
    const int cost = ShopResetStaticData::GetResetCost(ResetShopType, count + 1);
    AccountManager* model = Model();
    const auto* info = model && model->AccountData ? model->AccountData->Info.get() : nullptr;
    // Too little gold, or no account info, ends in a message before the player is asked to
    // confirm.
    if (!info || info->Gold() < cost) {
        MessageBoxControl::CheckMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                        LocalizationText::Get("UI_MsgBox_GoldNotEnoughConfirmBuy"));
        return;
    }
    MessageBoxControl::CheckMessage(
        LocalizationText::Get("UI_MsgBox_Confirm"), LocalizationText::Get("UI_Store_ShopResetConfrim"),
        Bind([](StoreUIControl& panel, MessageBoxControl::eMessageBoxResult answer) {
            // The model is read again when the player answers, because the dialog may have stayed
            // open for a while.
            AccountManager* current = panel.Model();
            StoreManager* store = current ? current->StoreManager.get() : nullptr;
            if (answer != MessageBoxControl::eMessageBoxResult::Yes || !store) return;
            ConnectionUI::Show("");
            store->ResetDropByType(ResetShopType, [reset = panel.Bind(&StoreUIControl::OnShopReset)](bool ok) {
                // The connection cover is taken down before the result is looked at, so it goes
                // away after a failed reset as well as a successful one.
                ConnectionUI::Hide("");
                reset(ok);
            });
        }));
}

void StoreUIControl::OnShopReset(bool ok) {
    if (!ok) return;
    // Closing the pages first hides the shop panel, so OnShop opens it again with the new goods;
    // OnShop also works out the price of the following reset.
    DisPlayPanel(StoreType::Node);
    OnShop();
}

// Opens the shop page of one activity. The activity is recorded before the ticket check, so it
// becomes the page to reopen even when the missing ticket stops it from opening now.
void StoreUIControl::OnActivityStore(std::shared_ptr<ActivityStaticData> inActivity) {
    if (!inActivity) return;
    // Remember takes only handlers without arguments, so this action is built by hand and keeps
    // the activity with it.
    DisPlayActivityPanelAction = [self = Self(), inActivity] {
        if (StoreUIControl* panel = self.Get()) panel->OnActivityStore(inActivity);
    };
    const auto product = NewStoreStaticData::GetActivityFirstStaticData(inActivity->ID);
    if (product && product->IsSelfChoseType() && !Holds(product->PriceItemID)) return;
    std::shared_ptr<ActivityStaticData> target =
        product ? ActivityStaticData::GetStaticData(product->Activity) : nullptr;
    if (!target) target = std::make_shared<ActivityStaticData>();
    ResetToggle(target, StoreType::Node);
    SelectActivity = inActivity;
    // The activity shop page takes the activity first; showing it rebuilds it (an already shown page is rebuilt here).
    GuildLinks& guilds = ClientServices::Current().Get<GuildLinks>();
    // Must be read before DisPlayPanel, which switches the page on; read afterwards, it could no
    // longer tell a page that was already open from one just opened.
    const bool shopShown = GuildStorePanel && GuildStorePanel->activeSelf();
    const bool shop = GuildStorePanel && guilds.SetActivityShop(*GuildStorePanel, inActivity);
    DisPlayPanel(StoreType::ActivityStore, [self = Self()] {
        // The routine runs on the client's StoreControl and not on this panel, because the panel
        // may still be inactive and the routine's job is to wait for that to end.
        if (StoreControl* client = StoreControl::Instance()) client->StartCoroutine(PlainVariantsOnceShown(self));
    });
    if (shop && shopShown) guilds.ShowActivityShop(*GuildStorePanel);
}

// Opens the store at a given activity from elsewhere. A button matches by Type and Group, not by
// ID, so another activity of the same type and group also counts. Without a match nothing is
// opened.
void StoreUIControl::SetActivityStoreSelect(std::shared_ptr<ActivityStaticData> inActivity) {
    if (!inActivity) return;
    const auto match = std::find_if(DynamicStoreButtons.begin(), DynamicStoreButtons.end(), [&](const auto& button) {
        const auto& bound = button ? button->BoundActivity() : nullptr;
        return bound && bound->Type == inActivity->Type && bound->Group == inActivity->Group;
    });
    if (match == DynamicStoreButtons.end()) return;
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    canvas->GetPanelAsync<StoreUIControl>(Name, [inActivity](StoreUIControl* panel) {
        if (!panel) return;
        panel->OnShopSelect(false);
        SetShown(panel->CustomStoreSelect, false);
        // The order matters: the title and button strip depend on the mode, and new buttons must
        // exist before OnShowRefresh shows the strip. That call replays the previous page, so the
        // requested activity is opened after it.
        panel->IsDynamicStore = true;
        panel->ProcessActivityButton();
        panel->OnShowRefresh();
        panel->OnActivityStore(inActivity);
        // Comes last, because OnActivityStore marks by the product's own activity and may return
        // early without marking; the requested activity's group is the one that ends up marked.
        panel->ResetToggle(inActivity, StoreType::Node);
    });
}

void StoreUIControl::ResetToggle(std::shared_ptr<ActivityStaticData> inActivity, StoreType inPage) {
    if (!ToggleParent) return;
    // An activity with an empty ID counts as none, and inPage then decides which of the two fixed
    // marks is lit. With a real activity both are cleared.
    ToggledActivity = inActivity && !inActivity->ID.empty() ? inActivity : nullptr;
    if (!ToggledActivity) {
        OnShopSelect(inPage == StoreType::ShopPanel);
        SetShown(CustomStoreSelect, inPage == StoreType::CustomStore);
    } else {
        OnShopSelect(false);
        SetShown(CustomStoreSelect, false);
    }
    for (eng::GameObject* child : ToggleParent->Children()) {
        auto* button = child->GetComponent<StoreActivityButtonUI>();
        if (!button || !button->OnSelect) continue;
        const auto& bound = button->BoundActivity();
        // Marks go by Group, so every button bound to an activity of that group lights up.
        button->OnSelect->SetActive(bound && inActivity && bound->Group == inActivity->Group);
    }
}

// Tells whether a store type has anything to sell. One static row is enough if it needs no drop,
// has a first item and its version switch is on; failing that, one of the account's own products
// of that type with a known item will do.
bool StoreUIControl::CheckActivityShopList(int inStoreType) const {
    AccountManager* model = Model();
    if (!model) return false;
    if (const auto* rows =
            NewStoreStaticData::GetStaticDataList(static_cast<NewStoreStaticData::EStoreType>(inStoreType)))
        for (const auto& row : *rows)
            if (row && !row->NeedDrop() && row->FirstItem() && model->VersionControlManager &&
                model->VersionControlManager->IsVersionActive(row->VersionControlList()))
                return true;
    const auto& products = model->AccountData ? model->AccountData->StoreProducts : nullptr;
    if (!products) return false;
    return std::any_of(products->Products.begin(), products->Products.end(), [&](const auto& record) {
        const auto row = record ? record->StoreStaticData() : nullptr;
        return row && row->Type == inStoreType && record->GetItemStaticData();
    });
}

void StoreUIControl::ProcessActivityButton() {
    AccountManager* model = Model();
    if (!model || !model->AccountData) return;
    const std::string& switches = model->AccountData->VersionControlInfo;
    std::vector<std::shared_ptr<ActivityStaticData>> kept;
    std::set<std::string> currencies;
    for (const auto& type : ActivityStaticData::GetAutoStoreUITypeList(switches)) {
        for (const auto& activity : ActivityStaticData::GetStaticDatasByType(type, switches)) {
            if (!activity || !activity->IsInTime()) continue;
            const auto product = NewStoreStaticData::GetActivityFirstStaticData(activity->ID);
            if (!product || !CheckActivityShopList(product->Type) || LacksTicket(*activity)) continue;
            // Only the first activity for each DKPItemID gets a button: if two share one, the
            // second is dropped. The insert comes after the other checks, so an activity that
            // fails them doesn't use up the currency.
            if (currencies.insert(activity->DKPItemID).second) kept.push_back(activity);
        }
    }
    CreateActivityButton(kept, StoreType::ActivityStore);
}

// The entry leaves the list before its object is destroyed, and dead entries go with it. The
// recorded dynamic page is forgotten, since it might be the removed activity. This changes
// DynamicStoreButtons, so never call it while looping over that list.
void StoreUIControl::RemoveActivityButton(StoreActivityButtonUI* inButton) {
    std::erase_if(DynamicStoreButtons, [inButton](const auto& button) { return !button || button.Get() == inButton; });
    eng::Destroy(inButton->gameObject());
    IsDynamicStore = true;
    DisPlayActivityPanelAction = nullptr;
}

void StoreUIControl::CreateActivityButton(const std::vector<std::shared_ptr<ActivityStaticData>>& inActivities,
                                          StoreType inPage) {
    for (const auto& activity : inActivities) {
        if (!activity || activity->IsTimeOut()) continue;
        bool bound = false;
        // Buttons whose ticket has been used up are collected first and removed after the loop,
        // because removal erases from the list being walked.
        std::vector<StoreActivityButtonUI*> stale;
        for (const auto& button : DynamicStoreButtons) {
            if (!button) continue;
            const auto& current = button->BoundActivity();
            // Compares the record pointers, not IDs: running ProcessActivityButton again adds no
            // second button as long as the same record object comes back.
            if (current == activity) bound = true;
            if (current && LacksTicket(*current)) stale.push_back(button.Get());
        }
        for (StoreActivityButtonUI* button : stale)
            RemoveActivityButton(button);
        if (bound || !DefaultItemPrefab) continue;
        eng::GameObject* copy = eng::Instantiate(*DefaultItemPrefab, DefaultItemPrefab->parent());
        copy->SetActive(true);
        auto* button = copy->GetComponent<StoreActivityButtonUI>();
        // The template may lack the component, so it is added to the copy when missing; OnAwake
        // and ResetToggle recognise activity buttons by it.
        if (!button) button = copy->AddComponent<StoreActivityButtonUI>();
        button->SetActivityStaticData(activity);
        if (inPage == StoreType::ActivityStore) button->SetOnClick(Bind(&StoreUIControl::OnActivityStore));
        DynamicStoreButtons.emplace_back(button);
    }
}

void StoreUIControl::OnDropTip() {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get("UI_Store_DropTip"));
}

void StoreUIControl::OnDropSkillTip() {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get("UI_Store_DropTip2"));
}

namespace {

// A missing model or version manager counts as switched off. A true result therefore proves that
// the model is not null, and callers use it right after without another test.
bool SwitchOn(AccountManager* inModel, std::string_view inSwitch) {
    return inModel && inModel->VersionControlManager && inModel->VersionControlManager->IsVersionActive(inSwitch);
}

// Under the switch: the event's table, then its panel, whatever the answer (opened by the event folder's key, which
// fills it once shown).
template <class Manager>
void QueryTableThenOpen(AccountManager* inModel, Manager* inEvents, std::string_view inSwitch,
                        std::function<void()> inOpen) {
    if (!inEvents || !SwitchOn(inModel, inSwitch)) return;
    inEvents->QueryTable(false, [inOpen = std::move(inOpen)](auto) { inOpen(); });
}

} // namespace

void StoreUIControl::OnFirstAddGold() {
    OpenScreen(FirstAddGoldScreen, {});
}

void StoreUIControl::OnBounsGift() {
    AccountManager* model = Model();
    if (!SwitchOn(model, VersionControlManager::BonusGift) || !model->BonusGiftManager) return;
    BonusGiftManager* events = model->BonusGiftManager.get();
    // The table comes first, and without it nothing opens. The record's answer is not examined:
    // the screen opens whether or not a record arrived.
    events->QueryTable([events](std::shared_ptr<BonusGiftTable> table) {
        if (!table) return;
        events->QueryRecord([](std::shared_ptr<BonusGiftRecord>) { OpenScreen(BonusGiftScreen); });
    });
}

void StoreUIControl::OnNewAccountBonusGift() {
    AccountManager* model = Model();
    if (!model || !model->NewAccountBonusGiftManager) return;
    NewAccountBonusGiftManager* events = model->NewAccountBonusGiftManager.get();
    events->QueryTable([events](std::shared_ptr<BonusGiftTable> table) {
        // This event is limited by its table's own time check instead of a version switch, so the
        // table must be there before that can be decided.
        if (!table || !table->CheckTime()) return;
        events->QueryRecord([](std::shared_ptr<BonusGiftRecord>) { OpenScreen(NewAccountBonusGiftScreen); });
    });
}

void StoreUIControl::OnDoubleAddGold() {
    if (SwitchOn(Model(), VersionControlManager::DoubleAddGold)) OpenScreen(DoubleAddGoldScreen);
}

void StoreUIControl::OnAccumulateAddGold_A() {
    AccountManager* model = Model();
    // The A, B and C events share one screen and differ by manager, switch and tier number, 0 to
    // 2; the three must stay matched. The step event has its own screen.
    QueryTableThenOpen(model, model ? model->AddGoldRewardManager_A.get() : nullptr, VersionControlManager::AddGold_A,
                       [] { OpenScreen(AddGoldRewardScreen, {.tier = 0}); });
}

void StoreUIControl::OnAccumulateAddGold_B() {
    AccountManager* model = Model();
    QueryTableThenOpen(model, model ? model->AddGoldRewardManager_B.get() : nullptr, VersionControlManager::AddGold_B,
                       [] { OpenScreen(AddGoldRewardScreen, {.tier = 1}); });
}

void StoreUIControl::OnAccumulateAddGold_C() {
    AccountManager* model = Model();
    QueryTableThenOpen(model, model ? model->AddGoldRewardManager_C.get() : nullptr, VersionControlManager::AddGold_C,
                       [] { OpenScreen(AddGoldRewardScreen, {.tier = 2}); });
}

void StoreUIControl::OnAccumulateAddGold_Step() {
    AccountManager* model = Model();
    QueryTableThenOpen(model, model ? model->AddGoldRewardManager_Step.get() : nullptr,
                       VersionControlManager::AddGoldReward_Step, [] { OpenScreen(AddGoldRewardStepScreen); });
}

void StoreUIControl::OnCostGoldReward() {
    AccountManager* model = Model();
    if (!model || !model->AccountData || !model->AccountData->Info || !model->CostGoldRewardManager ||
        !model->NewAccountCostGoldRewardManager)
        return;
    const auto open = [](auto) { OpenScreen(CostGoldRewardScreen); };
    const bool lasting = SwitchOn(model, VersionControlManager::CostGoldReward);
    const int days = TimeHelper::DaysSinceCreation(model->AccountData->Info->CreateTime, TimeHelper::NowTime());
    // The limit day itself still belongs to the new-account event: with a limit of 7, day 7
    // queries the new-account manager and day 8 the lasting one.
    if (days > PublicVariableStaticData::CostGoldRewardDays()) {
        if (!lasting) return;
        model->CostGoldRewardManager->QueryRecord(true, open);
    } else {
        if (!SwitchOn(model, VersionControlManager::CostGoldReward_NewAccount)) return;
        model->NewAccountCostGoldRewardManager->QueryRecord(true, open);
    }
    if (lasting) model->CostGoldRewardManager->QueryRecord(false, open);
}

void StoreUIControl::OnGrowthPlan() {
    AccountManager* model = Model();
    if (!SwitchOn(model, VersionControlManager::GrowthPlan) || !model->GrowthPlanManager) return;
    model->GrowthPlanManager->QueryRecord([](bool ok) {
        // Opens only after a successful query, unlike the gold reward shortcuts, which open
        // whatever the answer.
        if (ok) OpenScreen(GrowthPlanScreen);
    });
}

void StoreUIControl::OnLittleMary() {
    if (SwitchOn(Model(), VersionControlManager::LittleMaryVersionID_1)) OpenScreen(LittleMaryScreen);
}

void StoreUIControl::OnExchangeCardButton() {
    StoreControl::ShowRegistered(FreeChooseCardName, [](eng::Component* panel) {
        // The card panel is filled only once it has been opened, as there is no component to hand
        // data to before that.
        if (auto* cards = panel->gameObject().GetComponent<FreeChooseCardUIControl>()) cards->SetData();
    });
}

void StoreUIControl::OnShowJapLaws(int inPage) {
    OpenScreen(JapLawsScreen, {.page = inPage});
}

// Applies the exchange-card badge every frame while the ordinary store is up. Without a badge the
// buttons are left as they are; with one, the listed shortcuts are hidden again each frame, even
// if something else has shown them.
void StoreUIControl::Update() {
    if (IsDynamicStore) return;
    const std::optional<LobbyBadge> exchange =
        ClientServices::Current().Get<LobbyLinks>().Badge(LobbyRedPoint::ExchangeCard);
    if (!exchange) return;
    for (const auto* shortcut :
         {&AccumulateAddGold_A, &AccumulateAddGold_B, &AccumulateAddGold_C, &AccumulateAddGold_Step, &BonusGift,
          &NewAccountBonusGift, &CostGoldReward, &FirstAddGold, &DoubleAddGold, &GrowthPlan, &LuckyCat,
          &LittleMaryButton, &Remind_LittleMary})
        SetShown(*shortcut, false);
    SetShown(ExchangeCardObject, exchange->shown);
    SetShown(Remind_ExchangeCard, exchange->lit);
}

// For a value from 0 to 1: at 1.0 only the down arrow shows, at 0.5 both, at 0.0 only the up
// arrow. The 0.01 margins keep an arrow from staying on when the value stops just short of an end.
void StoreUIControl::UpdateArrow(float inValue) {
    SetShown(UpArrow, inValue < 0.99f);
    SetShown(DownArrow, inValue > 0.01f);
}

void StoreUIControl::OnBuyBoxItem(const std::string& inStoreID, bool IsOpenByStore, std::function<void()> onDone) {
    Game::StoreControl* rules = Game::StoreControl::Instance();
    if (!rules) {
        eng::log::Warning("store: no purchase rules on the client object; box \"{}\" not bought", inStoreID);
        // onDone is called here too, so a caller waiting for the purchase to end is not left
        // hanging.
        if (onDone) onDone();
        return;
    }
    rules->BuyBoxItemForStore(inStoreID, IsOpenByStore, std::move(onDone));
}

ENG_RECORD_DEFINE(StoreUIControl, ENG_FIELD(IsDynamicStore), ENG_LISTED_FIELDS(GC_STORE_UI_CONTROL_FIELDS))

} // namespace Game
