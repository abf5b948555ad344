#include "account/SdkKeyManager.h"

#include <array>

#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "core/MiscSetting.h"
#include "core/RunState.h"
#include "engine/base/Log.h"
#include "net/http/WWWError.h"

namespace Game {

namespace {
// The keys the server gave belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kSdkKeysEndWithTheRun =
    RunState::AtNewRun(nullptr, [] { SdkKeyManager::SdkKeyList.clear(); });
} // namespace

SdkKeyManager::SdkKeyManager(AccountManager& inAccountManager) : Account(inAccountManager) {
    QuerySdkKey([](std::shared_ptr<WWWError>, std::shared_ptr<void>) {});
}

void SdkKeyManager::QuerySdkKey(Callback inCallback) {
    auto shared = std::make_shared<Callback>(std::move(inCallback));
    // The caller hears of neither failure: the keys stay as they were.
    Account.SendRequest<SDKWebKeyData>(
        Route, EmptyRequest{}, &SdkKeyManager::ApplyKeys,
        [shared](std::shared_ptr<WWWError> error, std::shared_ptr<SDKWebKeyData>) {
            if (error) {
                eng::log::Warning("SdkKeyManager: {} failed ({}); the keys stay as they were", Route,
                                  error->ToString());
            }
            if (*shared) (*shared)(nullptr, nullptr);
        },
        [shared] {
            eng::log::Warning("SdkKeyManager: the {} reply is not a key list", Route);
            if (*shared) (*shared)(nullptr, nullptr);
        });
}

void SdkKeyManager::ApplyKeys(const SDKWebKeyData& data) {
    if (data.SdkKeyList.empty()) return;
    SdkKeyList = data.SdkKeyList;
    auto keys = GetSdkInfoKeyList(AdMobName);
    if (!keys || keys->empty()) return;
    auto& setting = MiscSetting::Instance();
    const std::array<std::string*, 4> targets{&setting.AdMod_Android_AppID, &setting.AdMod_Android_AdID,
                                              &setting.AdMod_Ios_AppID, &setting.AdMod_Ios_AdID};
    // The entry should carry four keys; a shorter one sets only the ids it has (the others keep their values).
    if (keys->size() < targets.size())
        eng::log::Warning("SdkKeyManager: the {} entry has {} of {} keys; only those are set", AdMobName, keys->size(),
                          targets.size());
    for (std::size_t i = 0; i < targets.size() && i < keys->size(); ++i)
        *targets[i] = (*keys)[i];
}

std::optional<std::vector<std::string>> SdkKeyManager::GetSdkInfoKeyList(const std::string& name) {
    if (SdkKeyList.empty()) return std::nullopt;
    for (const auto& entry : SdkKeyList)
        if (entry && entry->Name == name) return entry->KeyList;
    return std::vector<std::string>{};
}

} // namespace Game
