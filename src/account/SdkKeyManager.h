#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/data/SDKWebKeyData.h"
#include "account/data/SdkKeyData.h"

namespace Game {

class AccountManager;
class WWWError;

// Fetches the SDK keys from the game server ("SdkHandler.QuerySdkKey") as soon as it is made (the account model
// makes one before each start-up bulletin request). A non-empty reply replaces the process-wide key list, and the
// keys of the "AdMob" entry become the advertising ids of the build settings (Android app id, Android unit id,
// iOS app id, iOS unit id, in that order; an entry with fewer keys sets only those present). Keys are never
// logged. Main thread.
class SdkKeyManager {
public:
    using SDKWebKeyData = Game::SDKWebKeyData;
    using Callback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<void>)>;
    static constexpr const char* Route = "SdkHandler.QuerySdkKey";
    static constexpr const char* AdMobName = "AdMob";

    explicit SdkKeyManager(AccountManager& inAccountManager);
    SdkKeyManager(const SdkKeyManager&) = delete;
    SdkKeyManager& operator=(const SdkKeyManager&) = delete;

    // The key list of the last non-empty reply (process-wide); empty until one arrived.
    static inline std::vector<std::shared_ptr<SdkKeyData>> SdkKeyList;

    // Sends the query; the callback runs with no error and no data whatever the outcome (a failure changes
    // nothing).
    void QuerySdkKey(Callback inCallback);
    // None while no keys were received; else the KeyList of the first entry of that name, or an empty list.
    static std::optional<std::vector<std::string>> GetSdkInfoKeyList(const std::string& name);
    // Applies a reply's key list as QuerySdkKey does (exposed for the reply tests).
    static void ApplyKeys(const SDKWebKeyData& data);

    AccountManager& Account;
};

} // namespace Game
