// The lobby main screen's gift-store offers, adverts and daily popups, and the shop tip.
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/data/Screens.h"
#include "core/EngineHelper.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "engine/storage/StoredSettings.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "quests/TeachingControl.h"
#include "shops/CustomStoreManager.h"
#include "shops/NetCustomStore.h"
#include "shops/data/CustomStoreData.h"
#include "shops/data/Screens.h"
#include "social/data/Screens.h"

namespace Game {

namespace {

Game::CustomStoreManager* GiftStoreManager() {
    GameControl* control = GameControl::Existing();
    return control ? control->CustomStoreManager() : nullptr;
}

// Gives null when the game control, the store manager or its data is absent, so callers need a
// single check.
std::shared_ptr<CustomStoreData> GiftStoreData() {
    Game::CustomStoreManager* store = GiftStoreManager();
    return store ? store->GetCustomStoreData() : nullptr;
}

bool EnteredByLogin() {
    GameControl* control = GameControl::Existing();
    return control && control->IsEnterLobbyByLogin;
}

bool InTutorial() {
    GameControl* control = GameControl::Existing();
    Game::TeachingControl* teaching = control ? control->TeachingControl() : nullptr;
    return teaching && teaching->IsInTeaching();
}

// A popup refused for the day stores the day under its key; it shows again on any other day.
bool RefusedToday(const char* key, std::int64_t today) {
    return eng::StoredSettings::Instance().GetInt(key, 0) == today;
}

} // namespace

// Shows the limited offer button while at least one product runs for the account's level, with the
// time left until the earliest end. Records ending at 18:00 and 15:00 give 15:00.
void LobbyMainUIControl::UpdateLimitTime() {
    const auto store = GiftStoreData();
    const auto account = AccountData();
    const int level = account && account->Info ? account->Info->Level : 0;
    const eng::DateTime now = TimeHelper::NowTime();
    // Starting at the maximum lets the first record with a real end replace it. A running product
    // without a record still shows the button but leaves the end unchanged.
    eng::DateTime end = eng::DateTime::MaxValue;
    bool running = false;
    if (store) {
        for (const auto& product : store->GetRunningLimitProducts(level, now)) {
            running = true;
            if (const auto record = store->GetRecord(product->StoreID()); record && record->LimitEndTime < end)
                end = record->LimitEndTime;
        }
    }
    if (eng::GameObject* button = LimitProductButton.Get(); button && button->activeSelf() != running)
        button->SetActive(running);
    EngineHelper::SetTextValue(LimitProductEndTime.Get(), TimeHelper::GetTimeStringTo(end));
}

void LobbyMainUIControl::ProcessCustomStoreADOnLogin() {
    // Counted before the conditions, so calls that return early are included.
    ++LoginADChecks;
    Game::CustomStoreManager* manager = GiftStoreManager();
    if (!EnteredByLogin() || !manager || !manager->_NetCustomStore) return;
    auto& stored = eng::StoredSettings::Instance();
    std::vector<std::string> ids;
    for (const auto& product : manager->_NetCustomStore->GetCanADList(AccountData().get())) {
        if (product->Trigger() != CustomStoreProduct::ECustomStore_ADTrigger::Login) continue;
        const std::string key = "CustomStoreAD_" + product->StoreID();
        // A stored 1 marks a product's advert as due. The key is deleted once the product is
        // picked, so the same mark is not used twice; products with another trigger are skipped
        // above and keep theirs.
        if (stored.GetInt(key, 0) != 1) continue;
        ids.push_back(product->StoreID());
        stored.DeleteKey(key);
    }
    if (isActiveAndEnabled()) {
        OpenScreen(CustomStoreADScreen, {.products = ids});
        for (const auto& id : ids)
            manager->ShowProductAD(id, nullptr);
        return;
    }
    // The panel is inactive, and the stored marks are already deleted. Queuing the ids under the
    // Lobby trigger keeps these adverts from being lost.
    for (const auto& id : ids)
        manager->AddTriggered(CustomStoreProduct::ECustomStore_ADTrigger::Lobby, id);
}

void LobbyMainUIControl::ProcessStoreADOnLobby() {
    ++LobbyADChecks;
    LobbyToolBar* bar = LobbyToolBar::Live();
    // During the tutorial the advert is not opened; the toolbar, if there is one, records in
    // needShowAD that it is still owed.
    if (InTutorial()) {
        if (bar) bar->needShowAD = true;
        return;
    }
    // ShowStoreAD sets dontShowAD when it finishes, so later calls start no new routine while that
    // flag stays set. Without a toolbar, only the store data decides.
    if ((!bar || !bar->dontShowAD) && GiftStoreData()) StartCoroutine(ShowStoreAD());
}

eng::Routine LobbyMainUIControl::ShowStoreAD() {
    // The caller has already seen store data, so this waits only if the data is gone when the
    // routine runs.
    while (!GiftStoreData())
        co_yield eng::WaitSeconds{0.1f};
    if (eng::StoredSettings::Instance().GetInt(StoreADNotTodayKey, 0) != TimeHelper::NowTime().Day())
        OpenScreen(StoreADScreen);
    // Set even when the player refused the screen for today, so the check is not repeated on the
    // next lobby visit.
    if (LobbyToolBar* bar = LobbyToolBar::Live()) bar->dontShowAD = true;
}

void LobbyMainUIControl::ProcessAnnonuceUI() {
    ++AnnounceChecks;
    if (!EnteredByLogin()) return;
    if (RefusedToday(AnnounceNotTodayKey, TimeHelper::GetDays(TimeHelper::NowTime()))) return;
    Game::AccountManager* model = AccountManager();
    const bool on = model && model->VersionControlManager &&
                    model->VersionControlManager->IsVersionActive(VersionControlManager::AnnounceVerID);
    // The switch alone is not enough: without a bulletin URL there is no page to show, so the
    // popup stays closed.
    if (!on || Game::AccountManager::WebBulletinURL.empty()) return;
    OpenScreen(AnnounceScreen, {.onClose = Bind(&LobbyMainUIControl::OnAnnounceUIClose)});
}

// Has its own refusal key, so refusing the announcement for today does not suppress this popup,
// nor the reverse. No feature switch is consulted here.
void LobbyMainUIControl::CompanyProductUI() {
    if (!EnteredByLogin()) return;
    if (RefusedToday(CompanyProductNotTodayKey, TimeHelper::GetDays(TimeHelper::NowTime()))) return;
    OpenScreen(CompanyProductScreen);
}

// A missing manager counts as an empty tip, which hides the object and also clears its text.
void LobbyMainUIControl::ProcessLobbyShopTip() {
    Game::CustomStoreManager* manager = GiftStoreManager();
    const std::string tip = manager ? manager->LobbyShopTip : std::string();
    EngineHelper::SetActivity(ShopTipObj.Get(), !tip.empty());
    EngineHelper::SetTextValue(ShopTipText.Get(), tip);
}

} // namespace Game
