/*
 * Keeps the held expedition run in step with the server's replies and turns carried damage into HP
 * rates. Requests answered with a whole run go through SendForData, which stores a good reply
 * before calling back, so a callback already finds the new run in the manager. GMSetLevel gets an
 * empty reply and edits the held run in place instead. The HP lookup reads only records already
 * held and sends nothing.
 */
#include "challenges/ExpeditionManager.h"

#include "account/data/AccountData.h"
#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "challenges/AbyssManager.h"
#include "challenges/ChallengeRequests.h"
#include "challenges/data/ExpeditionData.h"
#include "engine/base/Log.h"
#include "net/http/WWWError.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(ExpeditionEnemyData, ENG_FIELD(Enemys))

float ExpeditionInfo::GetRoleHPRate(const std::map<std::string, int>& inMap, const std::string& inCharacterID) {
    const auto found = inMap.find(inCharacterID);
    const int damage = found == inMap.end() ? 0 : found->second;
    // Both sides are cast first because whole-number division would cut every partial rate to 0.
    // An entry of 30 gives 70 / 100 = 0.7, and a missing entry gives 1.
    return static_cast<float>(DamageBase - damage) / static_cast<float>(DamageBase);
}

class ExpeditionLevelRequest {
public:
    int Level = 0;
};
ENG_RECORD(ExpeditionLevelRequest, ENG_FIELD(Level))

void ExpeditionManager::QueryData(
    std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Game::ExpeditionData>)> inCallback) {
    SendForData(QueryDataRoute,
                [inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<Game::ExpeditionData> reply) {
                    if (inCallback) inCallback(std::move(error), std::move(reply));
                });
}

// inDone is called without an emptiness check, so it must hold a function; the public methods wrap
// their possibly empty callback in a lambda for this reason.
void ExpeditionManager::SendForData(
    const char* inRoute, std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Game::ExpeditionData>)> inDone) {
    Account.SendRequest<Game::ExpeditionData>(
        inRoute, EmptyRequest{}, {},
        [this, inRoute, inDone](std::shared_ptr<WWWError> error, std::shared_ptr<Game::ExpeditionData> reply) {
            if (error) eng::log::Error("{}: {}", inRoute, error->Message);
            // The pointer is swapped and the old run is not overwritten, so whoever still holds
            // the earlier object keeps its old values.
            if (!error && reply) ExpeditionData = reply;
            inDone(error, error ? nullptr : reply);
        },
        [inDone] { inDone(ChallengeRequests::NoReply(), nullptr); });
}

void ExpeditionManager::GMSetLevel(int inLevel, ErrorCallback inCallback) {
    ExpeditionLevelRequest request;
    request.Level = inLevel;
    Account.SendRequest<EmptyReply>(
        GMSetLevelRoute, request, {},
        [this, inLevel, inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<EmptyReply>) {
            if (error) eng::log::Error("{}: {}", GMSetLevelRoute, error->Message);
            // This changes the shared object itself, so every holder of the same run sees the new
            // level. With no run held there is nothing to update, and the callback still reports
            // success.
            if (!error && ExpeditionData && ExpeditionData->Info) ExpeditionData->Info->Level = inLevel;
            if (inCallback) inCallback(error);
        });
}

void ExpeditionManager::GMReStartLevel(ErrorCallback inCallback) {
    SendForData(GMReStartLevelRoute,
                [inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<Game::ExpeditionData>) {
                    if (inCallback) inCallback(std::move(error));
                });
}

void ExpeditionManager::GMEndGame(ErrorCallback inCallback) {
    SendForData(GMEndGameRoute, [inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<Game::ExpeditionData>) {
        if (inCallback) inCallback(std::move(error));
    });
}

float ExpeditionManager::GetRoleHPRateByScene(int inSceneType, const std::string& inCharacterID) const {
    if (inSceneType == static_cast<int>(SceneStaticData::eType::Abyss)) {
        const AbyssManager* abyss = Account.AbyssManager.get();
        if (abyss && abyss->MyPlayerData)
            return ExpeditionInfo::GetRoleHPRate(abyss->MyPlayerData->PlayerHpMap, inCharacterID);
        // A missing record yields 0, the rate of a fallen role, while a record without an entry
        // for the role yields 1.
        return 0.0f;
    }
    if (inSceneType == static_cast<int>(SceneStaticData::eType::Expedition)) {
        if (ExpeditionData && ExpeditionData->Info) return ExpeditionData->Info->GetPlayRoleHPRate(inCharacterID);
    }
    return 0.0f;
}

} // namespace Game
