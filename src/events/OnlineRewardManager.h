#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class AccountManager;
class AccountData;
class ItemData;
class OnlineRewardRecord;
class OnlineRewardTable;
class OnlineRewardTableList;
class OnlineRewardReceiveResult;

// The online-time rewards, general (kind 0) and of new accounts (kind 1): the server times each step and reports
// the moment it becomes claimable; the client counts down to it and claims. One cached table per kind (the last
// of the reply's tables whose window holds) and one record per table id, kept for the life of the account model
// and replaced only by a claim.
class OnlineRewardManager {
public:
    enum class eLoginRewardType { OnlineReward = 0, OnlineReward_NewAccount = 1 };
    using RewardType = eLoginRewardType;

    // The server's refusals of a claim (not told apart by the client).
    static constexpr const char* Error_NoComplated = "Error_NoComplated";
    static constexpr const char* Error_Rewarded = "Error_Rewarded";
    static constexpr const char* Error_Finish = "Error_RewardFinish";
    static constexpr const char* Error_Time = "Error_Time";
    static constexpr const char* Error_NoData = "Error_NoData";

    using TableCallback = std::function<void(std::shared_ptr<Game::OnlineRewardTable>)>;
    using RecordCallback = std::function<void(std::shared_ptr<Game::OnlineRewardRecord>)>;
    using ItemsCallback = std::function<void(std::shared_ptr<std::vector<std::shared_ptr<ItemData>>>)>;

    explicit OnlineRewardManager(AccountManager& inAccountManager);
    ~OnlineRewardManager();
    OnlineRewardManager(const OnlineRewardManager&) = delete;
    OnlineRewardManager& operator=(const OnlineRewardManager&) = delete;

    // The kind's routes; empty for another value.
    static std::string QueryTableRoute(eLoginRewardType inType);
    static std::string QueryRecordRoute(eLoginRewardType inType);
    static std::string ReceiveRewardRoute(eLoginRewardType inType);
    // The kind's feature-switch id; empty for another value.
    static std::string_view VersionID(eLoginRewardType inType);

    // The cached table of the kind at once, else its table route ({"AID"}); none on an error.
    void QueryTable(eLoginRewardType inType, TableCallback inCallback);
    // The table id's record at once, else the kind's record route ({"AID", "TableID"}); none on an error.
    void QueryRecord(eLoginRewardType inType, const std::string& inTableID, RecordCallback inCallback);
    // Claims the table's current step: the reward is applied, a held record of the result's table is replaced and
    // the callback gets the items; none on an error.
    void ReceiveReward(eLoginRewardType inType, const std::string& inTableID, ItemsCallback inCallback);
    // Drops both cached tables; the records stay.
    void ClearCache();

    // Of the reply's tables the last whose window holds now, or none.
    static std::shared_ptr<Game::OnlineRewardTable> PickTable(const OnlineRewardTableList& inList);
    // The cached table of the kind (none for another value).
    std::shared_ptr<Game::OnlineRewardTable> TableOf(eLoginRewardType inType) const;
    // The record of the table id, or none.
    std::shared_ptr<Game::OnlineRewardRecord> RecordOf(const std::string& inTableID) const;
    // The owning account model's account data (none before it arrived).
    const Game::AccountData* AccountData() const;

    // The account model that owns this manager.
    AccountManager& Account;
    std::shared_ptr<Game::OnlineRewardTable> OnlineRewardTable;
    std::shared_ptr<Game::OnlineRewardTable> OnlineRewardTable_NewAccount;
    std::map<std::string, std::shared_ptr<Game::OnlineRewardRecord>> OnlineRewardRecordMap;
};

} // namespace Game
