#pragma once

#include <functional>
#include <memory>

namespace Game {

class AccountData;
class AccountManager;
class MonthCardData;
enum class MonthCardType : int;

// The account's month cards: the state the server keeps, cached until the hourly refresh drops it. The daily gifts
// are collected on the quest screen.
class MonthCardManager {
public:
    static constexpr const char* QueryMonthCardDataRoute = "MonthCardHandler.QueryMonthCardData";
    using MonthCardType = Game::MonthCardType;
    using DataCallback = std::function<void(std::shared_ptr<Game::MonthCardData>)>;

    explicit MonthCardManager(AccountManager& inAccountManager);
    ~MonthCardManager();
    MonthCardManager(const MonthCardManager&) = delete;
    MonthCardManager& operator=(const MonthCardManager&) = delete;

    // The cached state at once, else "MonthCardHandler.QueryMonthCardData" (an empty body): a reply that reads
    // replaces the cache and the callback gets the cache (as it was when the reply does not read); an error gives
    // none and keeps the cache.
    void QueryMonthCardData(DataCallback inCallback);
    // Drops the cached state so that the next query asks the server.
    void ClearCache();
    // The normal card's days left; 0 without a cached state or while the card is not running.
    int MonthCardNormalSurplusDays() const;
    const Game::AccountData* AccountData() const;

    // The account model that owns this manager.
    AccountManager& Account;
    std::shared_ptr<Game::MonthCardData> MonthCardData;
};

} // namespace Game
