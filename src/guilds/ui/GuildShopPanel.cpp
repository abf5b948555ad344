/*
 * Builds the shop page from the store rows of one store type, with pooled currency icons beside
 * them. SetData picks the store type and the currencies, Show lays out the product cells and
 * restarts the countdown, and a purchase refreshes only the icons. SetData does not redraw the
 * cells itself, so a new activity's rows appear at the next Show. A manual reset passes a limit
 * check, a gold check and a confirmation, goes out through StoreManager and comes back into Show
 * on success.
 */
#include "guilds/ui/GuildShopPanel.h"

#include <span>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "activities/data/ActivityStaticData.h"
#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "guilds/ui/DKPItemIconControl.h"
#include "shops/StoreManager.h"
#include "shops/data/NewStoreReset.h"
#include "shops/data/ShopLinks.h"
#include "shops/data/ShopResetStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(GuildShopPanel, ENG_LISTED_FIELDS(GC_GUILD_SHOP_PANEL_FIELDS))

namespace {
// A missing account or a missing record counts as zero resets used, so the caller can always price
// the next reset as this count plus one.
int ResetCountOf(const AccountData* data, NewStoreStaticData::EStoreType type) {
    const auto record = data ? data->GetStoreResetData(static_cast<int>(type)) : nullptr;
    return record ? record->ResetCount : 0;
}
} // namespace

void GuildShopPanel::OnAwake() {
    // The field holds a plain GameObject, so the click is wired only if that object carries a
    // Button.
    if (ResetButton)
        if (auto* button = ResetButton->GetComponent<eng::ui::Button>()) Listen(button, &GuildShopPanel::OnResetShop);
    // The store screen gives the activity while the page is still hidden, before its references are bound.
    RefreshItemCount();
}

void GuildShopPanel::OnEnable() {
    Show();
    if (ResetTimeText) ResetTimeText->gameObject().SetActive(false);
}

void GuildShopPanel::SetData(const std::shared_ptr<ActivityStaticData>& inActivity) {
    DKPItemIDList.clear();
    // A null activity becomes an empty product list, so the one check below covers both cases.
    const auto products = inActivity ? NewStoreStaticData::GetActivityStaticDatasByID(inActivity->ID)
                                     : std::vector<std::shared_ptr<NewStoreStaticData>>{};
    if (products.empty() || !products.front()) {
        eng::log::Error("ShopType is null");
        return;
    }
    // The first row stands for the whole activity: its type selects the rows, the reset limit and
    // the reset price.
    ShopDropType = products.front()->EType();
    DKPItemIDList = inActivity->DKPItemList();
    RefreshItemCount();
}

// Every icon goes back to the pool before one is taken per currency id, so repeated calls do not
// pile icons up. Without a pool the id list simply waits for a later call.
void GuildShopPanel::RefreshItemCount() {
    if (!DKPItems) return;
    DKPItems->GiveBackAll();
    for (const auto& id : DKPItemIDList)
        if (auto* icon = DKPItems->Take<DKPItemIconControl>(DKPItemIconsPool)) icon->SetData(id);
}

eng::GameObject* GuildShopPanel::GetItemByCache() {
    while (!CacheList.empty()) {
        // The reference is copied before the erase, which would invalidate front(). Entries that
        // no longer resolve are dropped on the way to the first live cell.
        eng::Ref<eng::GameObject> cell = CacheList.front();
        CacheList.erase(CacheList.begin());
        if (cell) return cell.Get();
    }
    return nullptr;
}

// Moves the shown cells into the cache and deals them out again. Starting from an empty cache,
// five live cells and three active rows mean three reused cells and two left hidden in the cache.
// Without an account record the page stays untouched.
void GuildShopPanel::Show() {
    const AccountData* data = AccountRecord();
    if (!data) return;
    // The template itself stays hidden; each copy made from it is switched on separately below.
    if (StoreProductItem) StoreProductItem->SetActive(false);
    for (auto& cell : ProductUIList) {
        if (!cell) continue;
        cell->SetActive(false);
        CacheList.push_back(cell);
    }
    ProductUIList.clear();
    ShopLinks& products = Need<ShopLinks>();
    if (const auto* rows = NewStoreStaticData::GetStaticDataList(ShopDropType)) {
        for (const auto& row : *rows) {
            if (!row ||
                !VersionControlManager::IsVersionActive(data->VersionControlInfo, std::span(row->VersionControlList())))
                continue;
            eng::GameObject* cell = GetItemByCache();
            if (!cell && StoreProductItem) cell = eng::Instantiate(*StoreProductItem, StoreProductItem->parent());
            if (!cell) continue;
            cell->SetActive(true);
            if (!products.SetProductCell(*cell, row, Bind(&GuildShopPanel::OnBuyEnd))) {
                cell->SetActive(false);
                continue;
            }
            ProductUIList.emplace_back(cell);
        }
    }
    gameObject().SetActive(true);
    const int type = static_cast<int>(ShopDropType);
    // With a limit of 3 and 2 resets used, the button shows and the text gives the price of reset
    // 3; at 3 used the button goes. Without a record it is hidden too.
    if (const auto record = data->GetStoreResetData(type)) {
        if (ResetButton) ResetButton->SetActive(record->ResetCount < ShopResetStaticData::GetResetCount(type));
        EngineHelper::SetTextValue(ResetCostText.Get(),
                                   std::to_string(ShopResetStaticData::GetResetCost(type, record->ResetCount + 1)));
    } else if (ResetButton) {
        ResetButton->SetActive(false);
    }
    // The earlier routine is stopped first, otherwise each Show would add another one writing the
    // same text.
    StopCoroutine(countDown_);
    countDown_ = StartCoroutine(CountDown(Self()));
}

// Static and given a reference instead of using this, so the routine can outlive the page: it
// resolves the page again after each wait and ends once it is gone.
eng::Routine GuildShopPanel::CountDown(eng::Ref<GuildShopPanel> page) {
    for (;;) {
        GuildShopPanel* shown = page.Get();
        if (!shown) co_return;
        // With a day start of 00:00 and a current time of 22:30:00, one hour and thirty minutes
        // are left.
        const auto left = TimeHelper::NowTime0000().AddDays(1) - TimeHelper::NowTime();
        EngineHelper::SetTextValue(shown->ResetTimeText.Get(),
                                   LocalizationText::Get("UI_Quest_ResetTime") + TimeHelper::ToHourMinSecString(left));
        co_yield eng::WaitSeconds{1.0f};
    }
}

void GuildShopPanel::OnResetShop() {
    const int type = static_cast<int>(ShopDropType);
    const AccountData* data = AccountRecord();
    const int used = ResetCountOf(data, ShopDropType);
    if (used >= ShopResetStaticData::GetResetCount(type)) return;
    const int cost = ShopResetStaticData::GetResetCost(type, used + 1);
    const std::string title = LocalizationText::Get("UI_MsgBox_Confirm");
    // A missing account reaches this point with zero resets used and is answered like too little
    // gold.
    if (!data || !data->Info || data->Info->Gold() < cost) {
        MessageBoxControl::CheckMessage(title, LocalizationText::Get("UI_MsgBox_GoldNotEnoughConfirmBuy"));
        return;
    }
    // The type is bound when the question is asked, so confirming resets that shop even if
    // ShopDropType has changed since.
    Ask(title, LocalizationText::Get("UI_Store_ShopResetConfrim"), Bind(&GuildShopPanel::ResetShop, type));
}

void GuildShopPanel::ResetShop(int type) {
    StoreManager* store = Manager<StoreManager>();
    if (!store) return;
    ConnectionUI::Show("");
    store->ResetDropByType(type, [shown = Bind(&GuildShopPanel::OnShopReset)](bool ok) {
        // The connecting overlay goes whether or not the page still lives.
        ConnectionUI::Hide("");
        shown(ok);
    });
}

// A failed reset leaves the cells, count and price as they were.
void GuildShopPanel::OnShopReset(bool ok) {
    if (ok) Show();
}

} // namespace Game
