#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace Game {

class AccountManager;

// The banner manager: the banner table. The least form the account root builds.
class BannerManager {
public:
    explicit BannerManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    BannerManager(const BannerManager&) = delete;
    BannerManager& operator=(const BannerManager&) = delete;

    // "BannerHandler.QueryBannerTable"; a reply replaces the banner table; calls back on any reply.
    void QueryBannerTable(std::function<void()> callback = {});

    AccountManager& Account;
    std::shared_ptr<nlohmann::ordered_json> BannerTable;
};

} // namespace Game
