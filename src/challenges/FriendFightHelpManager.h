#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "challenges/data/GameFriendFightData.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class AccountData;
class AccountManager;
class FriendFightHelpData;
class RoleData;

// The friend fight help manager: today's helper-use record and the helper candidates, each cached and asked for
// again only when it no longer holds. It makes itself the process-wide current instance while being constructed,
// so the newest account model's manager is the one found through the class. Main thread only.
class FriendFightHelpManager {
public:
    static constexpr const char* QueryDataRoute = "FriendFightHelpHandler.QueryData";
    static constexpr const char* QueryFriendHelperRoute = "FriendFightHelpHandler.QueryFriendHelper";

    using HelpDataCallback = std::function<void(std::shared_ptr<Game::FriendFightHelpData>)>;
    using HelperListCallback = std::function<void(std::shared_ptr<std::vector<GameFriendFightData>>)>;

    explicit FriendFightHelpManager(AccountManager& inAccountManager);
    ~FriendFightHelpManager();
    FriendFightHelpManager(const FriendFightHelpManager&) = delete;
    FriendFightHelpManager& operator=(const FriendFightHelpManager&) = delete;

    // The newest manager; none once it is gone.
    static FriendFightHelpManager* Instance() { return current_; }

    // Today's use record: the cached one while its Day is the game clock's day of the year, else asked for
    // ("FriendFightHelpHandler.QueryData") and cached. Null on failure (the cache is left as it was).
    void QueryFriendHelpData(HelpDataCallback inCallback);
    // The helper candidates: the cached list while a use record is cached and none of the candidates' accounts
    // is in its UsedAIDs, else asked for ("FriendFightHelpHandler.QueryFriendHelper") and cached. Null on failure.
    void QueryFriendHelper(HelperListCallback inCallback);

    // The number of cached candidates whose account is in the cached record's UsedAIDs (0 without either).
    int UsedCandidateCount() const;

    AccountManager& Account;
    // The helper candidates; none until the list has been asked for.
    std::shared_ptr<std::vector<GameFriendFightData>> GameFriendFightDataList;
    // Today's use record; also replaced by each end-of-stage reply that has one.
    std::shared_ptr<Game::FriendFightHelpData> FriendFightHelpData;

private:
    static inline FriendFightHelpManager* current_ = nullptr;
};

} // namespace Game
