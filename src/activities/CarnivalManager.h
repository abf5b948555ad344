#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class AccountManager;
class CarnivalRecord;
class CarnivalTable;
class QuestData;

// The carnival event manager: the new-account table (asked of the server once per account model), the records of
// both kinds and the new-account event quests picked from the account's quest list. The least form the lobby's
// carnival badge reads; the carnival screen lands with its own subsystem.
class CarnivalManager {
public:
    static constexpr const char* QueryTableRoute = "CarnivalHandler.QueryTable";
    static constexpr const char* QueryRecordRoute = "CarnivalHandler.QueryRecord";
    static constexpr const char* IsQueryNewAccountKey = "IsQueryNewAccount";

    using TableCallback = std::function<void(std::shared_ptr<Game::CarnivalTable>)>;
    using RecordCallback = std::function<void(std::shared_ptr<Game::CarnivalRecord>)>;

    explicit CarnivalManager(AccountManager& inAccountManager);
    ~CarnivalManager();
    CarnivalManager(const CarnivalManager&) = delete;
    CarnivalManager& operator=(const CarnivalManager&) = delete;

    // The held new-account table (its quest list refreshed first); else, on the first attempt only,
    // "CarnivalHandler.QueryTable" for the new-account kind. Once any answer has come (an error or none included),
    // later calls without a held table answer none at once and send nothing until the account model is rebuilt.
    void QueryTable_NewAccount(TableCallback inCallback);
    // Always sends "CarnivalHandler.QueryRecord" for the kind. The reply, or an empty record (its TableID the held
    // table's id) when there is none or on an error, replaces the kind's record and goes to the callback.
    void QueryRecord(bool IsNewAccount, RecordCallback inCallback);
    // Forgets both tables and both records; the quest lists and IsTableInit stay.
    void ClearCache();
    // Takes, in the account's quest order, the quests whose row carries the table's QuestVersionID.
    void RefreshQuestDataList_NewAccount();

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
    // Set by the first answer to a new-account table request; never cleared.
    bool IsTableInit = false;
};

} // namespace Game
