#pragma once

#include <memory>

#include "engine/reflect/Reflect.h"
#include "events/StoredQuery.h"

namespace Game {

class AccountManager;

// The player's first top-up: whether it was made and whether its reward was taken.
class FirstAddGoldRecord {
public:
    bool Complated = false;
    bool Rewarded = false;
};
ENG_RECORD(FirstAddGoldRecord, ENG_FIELD(Complated), ENG_FIELD(Rewarded))

// The first top-up event manager: its record, kept once asked, and the claim of its reward.
class FirstAddGoldManager {
public:
    static constexpr const char* QueryRecordRoute = "FirstAddGoldHandler.QueryFirstAddGoldRecord";
    static constexpr const char* ReceiveRewardRoute = "FirstAddGoldHandler.ReceieveFirstAddGoldReward";
    // The server's refusals of a claim: no first top-up yet, already claimed, no reward data.
    static constexpr const char* Error_NoComplated = "Error_NoComplated";
    static constexpr const char* Error_Rewarded = "Error_Rewarded";
    static constexpr const char* Error_NoData = "Error_NoData";

    explicit FirstAddGoldManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    FirstAddGoldManager(const FirstAddGoldManager&) = delete;
    FirstAddGoldManager& operator=(const FirstAddGoldManager&) = delete;

    // The held record once it is both completed and rewarded (nothing can change any more), else
    // "FirstAddGoldHandler.QueryFirstAddGoldRecord"; none on error.
    void QueryFirstAddGoldRecord(StoredQuery<FirstAddGoldRecord>::Callback callback) {
        const auto& held = Record.Held;
        Record.Query(Account, QueryRecordRoute, !(held && held->Complated && held->Rewarded), std::move(callback));
    }
    // Claims the reward ({"AID"}); on success the held record (when there is one) reads as rewarded, then the
    // reward is applied and the callback gets it; none on error.
    void ReceiveReward(EventClaimCallback inCallback);
    void ClearCache() { Record.Clear(); }

    // The account model that owns this manager.
    AccountManager& Account;
    StoredQuery<FirstAddGoldRecord> Record;
};

} // namespace Game
