#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace Game {

class AccountManager;

// Fetches the SDK keys from the game server ("SdkHandler.QuerySdkKey") as soon as it is made. The least form:
// the keys are held as received until the analytics facade reads them.
class SdkKeyManager {
public:
    explicit SdkKeyManager(AccountManager& inAccountManager);
    SdkKeyManager(const SdkKeyManager&) = delete;
    SdkKeyManager& operator=(const SdkKeyManager&) = delete;

    // The last non-empty reply (process-wide).
    static inline std::shared_ptr<nlohmann::ordered_json> SdkKeyList;

    AccountManager& Account;
};

} // namespace Game
