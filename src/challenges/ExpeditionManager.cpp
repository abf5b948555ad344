#include "challenges/ExpeditionManager.h"

#include "account/AccountData.h"
#include "account/AccountManager.h"
#include "account/EmptyRequest.h"
#include "challenges/AbyssManager.h"
#include "challenges/ExpeditionData.h"
#include "engine/base/Log.h"
#include "net/http/WWWError.h"
#include "progression/SceneStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(ExpeditionEnemyData, ENG_FIELD(Enemys))

float ExpeditionInfo::GetRoleHPRate(const std::map<std::string, int>& inMap, const std::string& inCharacterID) {
    const auto found = inMap.find(inCharacterID);
    const int damage = found == inMap.end() ? 0 : found->second;
    return static_cast<float>(DamageBase - damage) / static_cast<float>(DamageBase);
}

void ExpeditionManager::QueryData(
    std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Game::ExpeditionData>)> inCallback) {
    Account.SendRequest<Game::ExpeditionData>(
        QueryDataRoute, EmptyRequest{}, {},
        [this, inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<Game::ExpeditionData> reply) {
            if (error) eng::log::Error("{}: {}", QueryDataRoute, error->Message);
            if (!error && reply) ExpeditionData = reply;
            if (inCallback) inCallback(error, error ? nullptr : reply);
        },
        [inCallback] {
            if (inCallback) inCallback(std::make_shared<WWWError>(WWWError::WWW_ERROR, "no reply"), nullptr);
        });
}

float ExpeditionManager::GetRoleHPRateByScene(int inSceneType, const std::string& inCharacterID) const {
    if (inSceneType == static_cast<int>(SceneStaticData::eType::Abyss)) {
        const AbyssManager* abyss = Account.AbyssManager.get();
        if (abyss && abyss->MyPlayerData)
            return ExpeditionInfo::GetRoleHPRate(abyss->MyPlayerData->PlayerHpMap, inCharacterID);
        return 0.0f;
    }
    if (inSceneType == static_cast<int>(SceneStaticData::eType::Expedition)) {
        if (ExpeditionData && ExpeditionData->Info) return ExpeditionData->Info->GetPlayRoleHPRate(inCharacterID);
    }
    return 0.0f;
}

} // namespace Game
