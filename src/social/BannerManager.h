#pragma once

#include <functional>
#include <memory>

#include "social/data/BannerTable.h"

namespace Game {

class AccountData;
class AccountManager;
class QuestProgress;

// The banner manager: the lobby banners of the account, asked at login.
class BannerManager {
public:
    static constexpr const char* QueryBannerTableRoute = "BannerHandler.QueryBannerTable";

    explicit BannerManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    BannerManager(const BannerManager&) = delete;
    BannerManager& operator=(const BannerManager&) = delete;

    // "BannerHandler.QueryBannerTable": a reply that reads as a banner table replaces BannerTable; an error or an
    // unreadable reply keeps it. The callback runs in every case.
    void QueryBannerTable(std::function<void()> callback = {});

    Game::AccountData* AccountData() const;
    Game::QuestProgress* QuestProgress() const;

    // Empty until the first successful query.
    std::shared_ptr<Game::BannerTable> BannerTable = std::make_shared<Game::BannerTable>();
    AccountManager& Account;
};

} // namespace Game
