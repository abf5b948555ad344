/*
 * Reads and changes tutorial progress kept as an encoded bit string in the account record. Each
 * change decodes the string into a BaseBitData, alters that copy and stores it through
 * WriteProgress. SaveTeaching changes the local record without waiting for the server, while the
 * Gm commands wait for a good reply.
 */
#include "quests/TeachingManager.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "core/BaseBitData.h"
#include "quests/data/TeachingData.h"
#include "quests/data/TeachingStaticData.h"

namespace Game {

namespace {
// Returns a separate copy, so a changed bit is lost unless WriteProgress stores it. An account
// without tutorial data gives a default set.
BaseBitData ProgressOf(const AccountData& data) {
    return data.TeachingData ? BaseBitData(data.TeachingData->Progress) : BaseBitData();
}
} // namespace

AccountData* TeachingManager::AccountData() const {
    return Account.AccountData.get();
}

// Creates the tutorial data on the first write; without an account record the bits are dropped.
void TeachingManager::WriteProgress(const BaseBitData& bits) const {
    Game::AccountData* data = AccountData();
    if (!data) return;
    if (!data->TeachingData) data->TeachingData = std::make_shared<TeachingData>();
    data->TeachingData->Progress = bits.BitString();
}

bool TeachingManager::IsComplated(int inID) const {
    const Game::AccountData* data = AccountData();
    return data && ProgressOf(*data).IsContainIndex(inID);
}

void TeachingManager::SaveTeaching(int inID, std::function<void()> inCallback) {
    Game::AccountData* data = AccountData();
    // The request goes out even without an account record, with an empty account id; only the
    // local change is skipped then.
    Account.Request(
        SaveTeachingRoute, nlohmann::ordered_json{{AIDKey, data ? data->ID() : ""}, {TeachIDKey, inID}},
        [callback = std::move(inCallback)](std::shared_ptr<WWWError>, std::shared_ptr<nlohmann::ordered_json>) {
            if (callback) callback();
        });
    if (!data) return;
    BaseBitData bits = ProgressOf(*data);
    bits.SetIndex(inID);
    WriteProgress(bits);
}

int TeachingManager::NowProgressID() const {
    const Game::AccountData* data = AccountData();
    const BaseBitData bits = data ? ProgressOf(*data) : BaseBitData();
    // Stops at the first gap: with 1, 2 and 4 complete it returns 2.
    for (int id = 1; id <= ProgressIDLimit; ++id)
        if (!bits.IsContainIndex(id)) return id - 1;
    // Every id to the limit done reads as no progress, as the server's own count does.
    return 0;
}

bool TeachingManager::IsAllTeachingEnd() const {
    return TeachingStaticData::FinalTeachingID() == NowProgressID();
}

void TeachingManager::SendGm(const char* route, int inID, std::function<void()> apply,
                             std::function<void()> inCallback) {
    const Game::AccountData* data = AccountData();
    Account.Request(route, nlohmann::ordered_json{{AIDKey, data ? data->ID() : ""}, {TeachIDKey, inID}},
                    [apply = std::move(apply), callback = std::move(inCallback)](
                        std::shared_ptr<WWWError> error, std::shared_ptr<nlohmann::ordered_json> reply) {
                        // The change is applied before the callback, so a callback that queries
                        // progress sees the new state.
                        if (!error && reply && reply->is_object()) apply();
                        if (callback) callback();
                    });
}

void TeachingManager::GmSetOneTeaching(int inID, std::function<void()> inCallback) {
    SendGm(
        GmSetOneTeachingRoute, inID,
        [this, inID] {
            // The record is read when the reply arrives, not when the command is sent, so
            // tutorials completed in between keep their bits. The manager has to outlive the
            // request, as the lambda holds this.
            const Game::AccountData* data = AccountData();
            if (!data) return;
            BaseBitData bits = ProgressOf(*data);
            bits.ResetIndex(inID);
            WriteProgress(bits);
        },
        std::move(inCallback));
}

void TeachingManager::GmSetTeaching(int inID, std::function<void()> inCallback) {
    SendGm(
        GmSetTeachingRoute, inID,
        [this, inID] {
            // Starts from an empty set, so ids above inID lose their bits: 3 leaves 0 to 3 set,
            // and NowProgressID then gives 3. A negative id clears everything, and MaxIndex bounds
            // the loop for large ones.
            BaseBitData bits;
            for (int id = 0; id <= inID && id < BaseBitData::MaxIndex; ++id)
                bits.SetIndex(id);
            WriteProgress(bits);
        },
        std::move(inCallback));
}

} // namespace Game
