/*
 * Runs the rewarded-advert cycle from loading a video to paying the account.
 * RequestRewardBasedVideo starts a load, the loaded handler shows the advert, and the rewarded
 * handler reports it to the server and pays once the reply arrives. The SDK handlers are static
 * and find their manager through one shared slot, so they stay valid when managers are replaced.
 * Start has to run before a load for these handlers to be subscribed.
 */
#include "account/AdModManager.h"

#include <algorithm>
#include <cctype>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/AdMobData.h"
#include "account/data/AdMobServerData.h"
#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "content/GamePatchHelper.h"
#include "content/LocalizationText.h"
#include "core/MiscSetting.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/Services.h"
#include "engine/device/sdk/RewardedAdverts.h"
#include "items/data/ItemData.h"
#include "items/data/Screens.h"

namespace Game {

namespace {

// A function-local static, made on first use and shared by the constructor, the destructor and
// Current.
AdModManager*& CurrentSlot() {
    static AdModManager* current = nullptr;
    return current;
}

} // namespace

AdModManager::AdModManager(AccountManager& inAccountManager) : Account(inAccountManager) {
    CurrentSlot() = this;
}

AdModManager::~AdModManager() {
    // A newer manager may already hold the slot, when it was built before this one was destroyed.
    // Clearing without the check would cut the SDK handlers off from it.
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

AdModManager* AdModManager::Current() {
    return CurrentSlot();
}

void AdModManager::Start() {
    if (isStart) return;
    // Set before Initialize reports back and not cleared on an error, so a later Start returns at
    // once either way.
    isStart = true;
    auto& adverts = eng::device::Services::Get().adverts();
    const std::string appId = MiscSetting::Instance().AdMod_Android_AppID;
    eng::log::Info("AdMob: initialise with app id {}", appId);
    adverts.Initialize(appId, [](const std::string& error) {
        if (!error.empty()) eng::log::Warning("AdMob: initialise failed: {}", error);
    });
    // The handlers capture no manager, because the subscription outlives any single one.
    eng::device::AdvertEvents events;
    events.loaded = [] { HandleRewardBasedVideoLoaded(); };
    events.failedToLoad = [](const std::string& message) { HandleRewardBasedVideoFailedToLoad(message); };
    events.rewarded = [](const std::string&, double) { HandleRewardBasedVideoRewarded(); };
    events.closed = [] { HandleRewardBasedVideoClosed(); };
    adverts.SetEvents(std::move(events));
}

void AdModManager::QueryAdMobData(RecordCallback inCallback) {
    Account.SendRequest<Game::AdMobData>(
        "SdkHandler.QueryAdMob", EmptyRequest{}, [this](Game::AdMobData& record) { ApplyAdMobData(record, false); },
        std::move(inCallback));
}

void AdModManager::UpdateAdMobData(RecordCallback inCallback) {
    Account.SendRequest<Game::AdMobData>(
        "SdkHandler.UpdateAdMob", EmptyRequest{}, [this](Game::AdMobData& record) { ApplyAdMobData(record, true); },
        std::move(inCallback));
}

void AdModManager::ApplyAdMobData(Game::AdMobData& record, bool watched) {
    // Whatever the server lists, a watched advert pays RewardCount premium currency.
    if (watched) record.Reward = {ItemData::CreateGoldItem(RewardCount)};
    // A fresh copy replaces the pointer, so whoever holds the earlier record keeps it unchanged.
    AdMobData = std::make_shared<Game::AdMobData>(record);
}

void AdModManager::QueryAdMobServerData(ErrorCallback inCallback) {
    // The callback gets the error alone; the settings are read from the statics.
    Account.SendRequest<AdMobServerData>(
        "SdkHandler.QueryAdMobServerData", EmptyRequest{}, &AdModManager::ApplyAdMobServerData,
        [inCallback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<AdMobServerData>) {
            if (inCallback) inCallback(std::move(error));
        });
}

void AdModManager::ApplyAdMobServerData(const AdMobServerData& server) {
    // The defaults of 10 and 20 hold until the first reply, and new values apply to all managers.
    MaxCount = server.MaxCount;
    RewardCount = server.Reward;
}

void AdModManager::RequestRewardBasedVideo() {
    auto& adverts = eng::device::Services::Get().adverts();
    if (IsTestServer) {
        eng::device::AdvertRequest request;
        request.testDeviceIds.push_back(DeviceIdForAdmob());
        eng::log::Info("AdMob: load a test advert");
        adverts.Load(eng::device::RewardedAdverts::kTestRewardedUnit, request);
    } else {
        adverts.Load(MiscSetting::Instance().AdMod_Android_AdID, eng::device::AdvertRequest{});
    }
}

std::string AdModManager::DeviceIdForAdmob() {
    // Md5Sum returns lower case, so the letters are raised again here. The unsigned char parameter
    // matters because toupper is undefined for negative values.
    std::string id = Md5Sum(eng::device::Services::Get().java().SecureSetting("android_id"));
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return id;
}

std::string AdModManager::Md5Sum(const std::string& strToEncrypt) {
    std::string hex = GamePatchHelper::CreateMD5(strToEncrypt);
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Restores leading zeros if the digest text came without them: 30 digits get "00" in front.
    if (hex.size() < 32) hex.insert(0, 32 - hex.size(), '0');
    return hex;
}

void AdModManager::HandleRewardBasedVideoLoaded() {
    eng::log::Info("AdMob: rewarded video loaded");
    ConnectionUI::Hide("");
    auto& adverts = eng::device::Services::Get().adverts();
    // A finished load leads straight to showing the video, so loading ahead of time would open the
    // advert at once.
    if (adverts.IsLoaded()) {
        adverts.Show();
    } else {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"), LocalizationText::Get("AdMob_noAd"));
    }
}

void AdModManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    eng::log::Warning("AdMob: rewarded video failed to load: {}", message);
    ConnectionUI::Hide("");
}

void AdModManager::HandleRewardBasedVideoRewarded() {
    AdModManager* manager = Current();
    if (!manager) {
        eng::log::Error("AdMob: an advert was watched but no account model holds an advert manager");
        return;
    }
    // Nothing is paid at this point; the currency changes only after the server has accepted the
    // advert.
    manager->UpdateAdMobData([](std::shared_ptr<WWWError> error, std::shared_ptr<Game::AdMobData> record) {
        // Looked up again because the manager that sent the request may have been replaced or
        // destroyed before the reply.
        AdModManager* current = Current();
        if (error || !record || !current) return;
        // The advert's pay goes straight onto the premium currency: no reward merge, no quest progress.
        const auto& data = current->Account.AccountData;
        // With RewardCount at 20, a total of 100 becomes 120. The amount comes from the static,
        // not from the record.
        if (data && data->Info) data->Info->SetGold(data->Info->Gold() + RewardCount);
        OpenScreen(RewardPopupScreen, {.title = "", .items = record->Reward});
        isRefresh = true;
    });
}

void AdModManager::HandleRewardBasedVideoClosed() {
    eng::log::Info("AdMob: rewarded video closed");
}

} // namespace Game
