#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/data/FirstFailGameRecords.h"

namespace Game {

class AccountManager;
class BusinessActivityImageDatas;
class CreateItemResult;
class RewardItems;

// The server-table events' shared manager: the generic reward tables by feature-switch id, the event hub's button
// pictures and the first-defeat reward. Nothing it holds is dropped while the account model lives.
class BusinessActivityManager {
public:
    static constexpr const char* QueryFirstFailGameRewardTableRoute =
        "BusinessActivityHandler.QueryFirstFailGameRewardTable";
    static constexpr const char* QueryFirstFailGameRecordRoute = "FirstFailGameHandler.QueryFirstFailGameRecord";
    static constexpr const char* FirstFailGameRewardRoute = "FirstFailGameHandler.ReceieveFirstFailGameReward";
    static constexpr const char* RestartFirstFailGameRecordRoute = "FirstFailGameHandler.RestartFirstFailGameRecord";
    static constexpr const char* QueryRewardTableRoute = "BusinessActivityHandler.QueryRewardTable";
    static constexpr const char* QueryActivityImageDataRoute = "BusinessActivityImageHandler.QueryDatas";
    // The request keys the event managers share.
    static constexpr const char* TableDataKey = "Version";
    static constexpr const char* StartTimeKey = "StartTime";
    static constexpr const char* EndTimeKey = "EndTime";
    static constexpr const char* TableIDKey = "TableID";
    // The error id of a record asked with a table id the server does not hold (the trailing blank is the server's).
    static constexpr const char* Error_TableID = "Error_TableID ";

    using RewardTableCallback = std::function<void(std::shared_ptr<RewardItems>)>;
    using ItemsCallback = std::function<void(std::shared_ptr<CreateItemResult>)>;
    using ImageCallback = std::function<void(std::shared_ptr<Game::BusinessActivityImageDatas>)>;

    explicit BusinessActivityManager(AccountManager& inAccountManager);
    ~BusinessActivityManager();
    BusinessActivityManager(const BusinessActivityManager&) = delete;
    BusinessActivityManager& operator=(const BusinessActivityManager&) = delete;

    // Whether the account has taken the first-defeat reward (FirstFailGameRecord::Taken).
    static inline bool& FirstFailGameRecord = Game::FirstFailGameRecord::Taken;

    // The account model that owns this manager.
    AccountManager& Account;

    // The reward tables of server-table events by feature-switch id; never emptied while the account model lives.
    std::map<std::string, std::shared_ptr<RewardItems>> ActivityRweardTables;
    // The hub's button pictures; null until fetched.
    std::shared_ptr<Game::BusinessActivityImageDatas> BusinessActivityImageDatas;

    // The reward table of a feature-switch id: the stored one at once, else "BusinessActivityHandler.
    // QueryRewardTable" with {"Version": id}. Callers that ask while that request is out wait for its reply, so one
    // request answers them all and one table is stored. An error, or a reply without rows, gives each null and
    // stores nothing (the next call asks again). The callback may be empty.
    void QueryRewardTable(const std::string& inVersionID, RewardTableCallback inCallback);
    // The hub's pictures: the fetched ones at once, else "BusinessActivityImageHandler.QueryDatas" (empty body);
    // a reply is kept. An error gives null and keeps nothing.
    void QueryActivityImageData(ImageCallback inCallback);
    // The first-defeat reward table: the one stored under its feature-switch id at once, else asked of the server
    // and stored; the callback (may be empty) gets the table, or none after an error.
    void QueryFirstFailGameRewardTable(RewardTableCallback inCallback);
    // Asks the account's first-defeat record; its reply sets FirstFailGameRecord. No callback.
    void QueryFirstFailGameRecord();
    // Claims the first-defeat reward: a reply sets FirstFailGameRecord, applies the created items and calls back
    // with them; an error calls back with null and changes nothing.
    void FirstFailGameReward(ItemsCallback inCallback);
    // Makes the reward available again (a GM request); its reply sets FirstFailGameRecord.
    void RestartFirstFailGameRecord();

    // Requests sent on the reward-table route so far.
    int RewardTableRequests = 0;

private:
    // The callers of each reward table whose request is out.
    std::map<std::string, std::vector<RewardTableCallback>> waiting_;
};

} // namespace Game
