/*
 * Fetches the gift windows and the day's claim record from the server, keeps both, and mirrors a
 * claim into them. Each query answers from the kept copy when it can; otherwise one handler stores
 * the reply and a second one answers the caller from what was stored. A claim goes out with the
 * caller's time, and its reply passes through ApplyReceive, which marks the present window and
 * hands the reward to the item manager. Marking needs both a kept table and a kept record, so both
 * queries have to be answered before a claim can show in the record.
 */
#include "pets/PetSendEnergyManager.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "items/ItemManager.h"
#include "items/data/CreateItemResult.h"
#include "net/http/WWWError.h"
#include "pets/PetSendEnergy.h"

namespace Game {

class PetEnergyAccountBody {
public:
    std::string AID;
};
ENG_RECORD(PetEnergyAccountBody, ENG_FIELD(AID))

class PetEnergyRecordBody : public PetEnergyRequest {
public:
    std::string AID;
};
// LocalTime comes from the base record and AID is added here; the claim sends the base alone.
ENG_RECORD_DERIVED(PetEnergyRecordBody, PetEnergyRequest, ENG_FIELD(AID))

namespace {

// The freshness test in QueryRecord and the stamp on an empty record both come from here, so they
// agree on where a day begins.
std::int64_t Today() {
    return TimeHelper::GetDays(TimeHelper::NowTime());
}

} // namespace

std::shared_ptr<PetSendEnergySetting> PetSendEnergyTable::NowSettingData() const {
    return SettingDataAt(eng::CurrentClock().LocalNow().Hour());
}

std::shared_ptr<PetSendEnergySetting> PetSendEnergyTable::SettingDataAt(int hour) const {
    // The end hour is left out: a window of 8 to 12 holds 8, 9, 10 and 11. Hour 23 needs an
    // EndHour of 24, and a window whose start is not below its end holds no hour. Null entries are
    // skipped, and where windows overlap the earlier one in the list wins.
    for (const auto& window : RewardDatas)
        if (window && window->StartHour <= hour && hour < window->EndHour) return window;
    return nullptr;
}

PetSendEnergyManager::PetSendEnergyManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
PetSendEnergyManager::~PetSendEnergyManager() = default;

void PetSendEnergyManager::QueryTable(std::function<void(std::shared_ptr<PetSendEnergyTable>)> callback) {
    if (table_) {
        if (callback) callback(table_);
        return;
    }
    const Game::AccountData* account = Account.AccountData.get();
    // Without an account, its Info or an id, the request still goes out, with an empty AID.
    PetEnergyAccountBody body{account && account->Info ? account->Info->_id.value_or("") : ""};
    Account.SendRequest<PetSendEnergyTable>(
        QueryTableRoute, body,
        [this](PetSendEnergyTable& reply) { table_ = std::make_shared<PetSendEnergyTable>(std::move(reply)); },
        [this, callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<PetSendEnergyTable> reply) {
            // The reply only tells success from failure here: its contents were moved into table_
            // by the handler above, so the caller must get table_.
            if (callback) callback(reply ? table_ : nullptr);
        });
}

void PetSendEnergyManager::QueryRecord(std::function<void(std::shared_ptr<PetSendEnergyRecord>)> callback) {
    // A record lists the windows claimed on its own day: one of another day says nothing of today's and is
    // asked for again.
    if (record_ && record_->Day == Today()) {
        if (callback) callback(record_);
        return;
    }
    if (record_) eng::log::Info("{}: the kept record is of another day; asking again", QueryRecordRoute);
    const Game::AccountData* account = Account.AccountData.get();
    PetEnergyRecordBody body;
    body.LocalTime = eng::CurrentClock().LocalNow();
    body.AID = account && account->Info ? account->Info->_id.value_or("") : "";
    // Two handlers below may answer the caller, and moving the callback into one would leave the
    // other without it, so both share one holder.
    auto shared = std::make_shared<std::function<void(std::shared_ptr<PetSendEnergyRecord>)>>(std::move(callback));
    Account.SendRequest<PetSendEnergyRecord>(
        QueryRecordRoute, body,
        [this](PetSendEnergyRecord& reply) { record_ = std::make_shared<PetSendEnergyRecord>(std::move(reply)); },
        [this, shared](std::shared_ptr<WWWError>, std::shared_ptr<PetSendEnergyRecord> reply) {
            if (*shared) (*shared)(reply ? record_ : nullptr);
        },
        [this, shared] {
            // A reply that reads as no record: nothing claimed today.
            record_ = std::make_shared<PetSendEnergyRecord>();
            // The stamp lets later calls on the same day answer from this record; left at the
            // default Day of 0, it would count as another day's and be asked for again.
            record_->Day = Today();
            if (*shared) (*shared)(record_);
        });
}

void PetSendEnergyManager::Receive(eng::DateTime localTime,
                                   std::function<void(std::shared_ptr<std::vector<ItemPtr>>)> callback) {
    PetEnergyRequest body;
    body.LocalTime = localTime;
    Account.SendRequest<CreateItemResult>(
        ReceiveRoute, body, [this](CreateItemResult& reply) { ApplyReceive(reply); },
        [callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<CreateItemResult> reply) {
            if (callback) callback(reply ? std::make_shared<std::vector<ItemPtr>>(reply->Items) : nullptr);
        });
}

void PetSendEnergyManager::ApplyReceive(const CreateItemResult& reward) {
    // The search keeps a window's id from being listed twice when a claim is applied again. With
    // no table, no record or no present window nothing is marked, but the reward below is still
    // merged.
    if (table_ && record_)
        if (const auto window = table_->NowSettingData())
            if (std::find(record_->RewardIds.begin(), record_->RewardIds.end(), window->ID) == record_->RewardIds.end())
                record_->RewardIds.push_back(window->ID);
    if (Account.AccountData) Account.ItemManager->ProcessCreateItemResult(reward);
}

} // namespace Game
