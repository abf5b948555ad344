#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/DateTime.h"

namespace Game {

class AccountManager;
class CreateItemResult;
class ItemData;
class PetSendEnergyRecord;
class PetSendEnergyTable;

// The pet's hourly energy gift on the lobby: the server's gift windows and the account's record of the windows
// claimed today, each fetched once and kept, and the claim. The window of a moment is chosen by the device's
// local hour; the record's day is a day of the game clock. Main thread only.
class PetSendEnergyManager {
public:
    // The server's names; the client reads none of them.
    static constexpr const char* PetEnergyDayKey = "Day";
    static constexpr const char* PetEnergyTable = "PetEnergyTable";
    static constexpr const char* PetEnergyRecord = "PetEnergyRecord";
    static constexpr const char* ErrorTableData = "Error_ErrorTableData";
    static constexpr const char* ErrorReceiced = "Error_ErrorReceiced";

    static constexpr const char* QueryTableRoute = "PetSendEnergyHandler.QueryTable";
    static constexpr const char* QueryRecordRoute = "PetSendEnergyHandler.QueryRecord";
    static constexpr const char* ReceiveRoute = "PetSendEnergyHandler.Receive";

    using ItemPtr = std::shared_ptr<ItemData>;

    explicit PetSendEnergyManager(AccountManager& inAccountManager);
    ~PetSendEnergyManager();
    PetSendEnergyManager(const PetSendEnergyManager&) = delete;
    PetSendEnergyManager& operator=(const PetSendEnergyManager&) = delete;

    // The kept table at once when there is one (nothing sent); else the server's, or null on a failure.
    void QueryTable(std::function<void(std::shared_ptr<PetSendEnergyTable>)> callback);
    // The kept record at once when it belongs to the game clock's today (nothing sent); else the server's (a
    // reply that reads as no record keeps an empty record of today), or null on a failure.
    void QueryRecord(std::function<void(std::shared_ptr<PetSendEnergyRecord>)> callback);
    // Claims the gift with the device time given; the callback gets the reward's items after the mirror, or
    // null on a failure (the record unchanged).
    void Receive(eng::DateTime localTime, std::function<void(std::shared_ptr<std::vector<ItemPtr>>)> callback);

    // The mirror of a claim: the present window (when any) marked in the kept record, the reward merged.
    void ApplyReceive(const CreateItemResult& reward);

    const std::shared_ptr<PetSendEnergyTable>& Table() const { return table_; }
    const std::shared_ptr<PetSendEnergyRecord>& Record() const { return record_; }

    // The account model that owns this manager.
    AccountManager& Account;

private:
    std::shared_ptr<PetSendEnergyTable> table_;
    std::shared_ptr<PetSendEnergyRecord> record_;
};

} // namespace Game
