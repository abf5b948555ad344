#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class AccountManager;
class CarnivalRecord;
class CarnivalTable;
class ItemData;
class QuestData;

// The carnival event manager, for the new-account and the normal (activity) kind: each kind's server table (the
// new-account one asked of the server once per account model), its record, its event quests picked from the
// account's quest list with their derived progress refreshed, and the claim of its final reward.
class CarnivalManager {
public:
    static constexpr const char* QueryTableRoute = "CarnivalHandler.QueryTable";
    static constexpr const char* QueryRecordRoute = "CarnivalHandler.QueryRecord";
    static constexpr const char* ReceiveRoute = "CarnivalHandler.Receive";
    static constexpr const char* IsQueryNewAccountKey = "IsQueryNewAccount";
    static constexpr const char* QuestVersionIDKey = "QuestVersionID";
    // The server's refusals of a claim (the client does not tell them apart).
    static constexpr const char* Error_ErrorData = "Error_ErrorData";
    static constexpr const char* Error_ErrorNoReward = "Error_ErrorNoReward";
    static constexpr const char* Error_ErrorRewarded = "Error_ErrorRewarded";

    using TableCallback = std::function<void(std::shared_ptr<Game::CarnivalTable>)>;
    using RecordCallback = std::function<void(std::shared_ptr<Game::CarnivalRecord>)>;
    using ItemsCallback = std::function<void(std::shared_ptr<std::vector<std::shared_ptr<ItemData>>>)>;

    explicit CarnivalManager(AccountManager& inAccountManager);
    ~CarnivalManager();
    CarnivalManager(const CarnivalManager&) = delete;
    CarnivalManager& operator=(const CarnivalManager&) = delete;

    // The held new-account table (its quest list refreshed first); else, on the first attempt only,
    // "CarnivalHandler.QueryTable" for the new-account kind. Once any answer has come (an error or none included),
    // later calls without a held table answer none at once and send nothing until the account model is rebuilt.
    void QueryTable_NewAccount(TableCallback inCallback);
    // The held normal table (its quest list refreshed first), else "CarnivalHandler.QueryTable" for the normal
    // kind; none on an error. No once-only guard.
    void QueryTable(TableCallback inCallback);
    // Always sends "CarnivalHandler.QueryRecord" for the kind. The reply, or an empty record (its TableID the held
    // table's id) when there is none or on an error, replaces the kind's record and goes to the callback.
    void QueryRecord(bool IsNewAccount, RecordCallback inCallback);
    // Claims the kind's final reward: on a reply with items the held record is marked rewarded, the items are
    // applied and the callback gets them; an error or a reply without items gives none.
    void Receive(bool IsNewAccount, ItemsCallback inCallback);
    // Forgets both tables and both records; the quest lists and IsTableInit stay.
    void ClearCache();
    // Takes, in the account's quest order, the quests whose row carries the table's QuestVersionID.
    void RefreshQuestDataList_NewAccount();
    void RefreshQuestDataList();

    // The account model that owns this manager.
    AccountManager& Account;

    std::vector<std::string> QuestList;
    std::vector<std::string> NewAccountQuestList;

    std::shared_ptr<Game::CarnivalTable> CarnivalTable_NewAccount;
    std::shared_ptr<Game::CarnivalTable> CarnivalTable;
    std::shared_ptr<Game::CarnivalRecord> CarnivalRecord_NewAccount;
    std::shared_ptr<Game::CarnivalRecord> CarnivalRecord;
    // The new-account event quests: the same objects as the quest manager's, so a claim there is seen here.
    std::vector<std::shared_ptr<QuestData>> QuestDataList_NewAccount;
    std::vector<std::shared_ptr<QuestData>> QuestDataList;
    // Set by the first answer to a new-account table request; never cleared.
    bool IsTableInit = false;

    // The kind's held table, record and quest list.
    const std::shared_ptr<Game::CarnivalTable>& TableOf(bool IsNewAccount) const {
        return IsNewAccount ? CarnivalTable_NewAccount : CarnivalTable;
    }
    const std::shared_ptr<Game::CarnivalRecord>& RecordOf(bool IsNewAccount) const {
        return IsNewAccount ? CarnivalRecord_NewAccount : CarnivalRecord;
    }
    const std::vector<std::shared_ptr<QuestData>>& QuestsOf(bool IsNewAccount) const {
        return IsNewAccount ? QuestDataList_NewAccount : QuestDataList;
    }

private:
    // The account's quests of the table's version, in the account's order, with their derived values refreshed.
    std::vector<std::shared_ptr<QuestData>> EventQuests(const Game::CarnivalTable& table) const;
};

} // namespace Game
