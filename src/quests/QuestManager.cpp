#include "quests/QuestManager.h"

#include <nlohmann/json.hpp>

#include "account/AccountManager.h"
#include "net/http/HttpManager.h"
#include "net/json/JsonSerializer.h"
#include "quests/BattlePassData.h"

namespace Game {

QuestManager::QuestManager(AccountManager& inAccountManager)
    : Account(inAccountManager), BattlePassData(std::make_shared<Game::BattlePassData>()) {}

QuestManager::~QuestManager() = default;

void QuestManager::ProcessQuestProgress(QuestType type, long long value, long long value2) {
    ProgressLog.push_back({static_cast<int>(type), value, value2});
}

void QuestManager::QuerryBattlePassData(std::function<void()> callback) {
    Account.Request("BattlePassHandler.QuerryBattlePassData", nlohmann::ordered_json::object(),
                    [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                           std::shared_ptr<nlohmann::ordered_json> data) {
                        if (!error && data)
                            if (auto record = JsonSerializer::Deserialize<Game::BattlePassData>(*data))
                                BattlePassData = std::move(record);
                        if (callback) callback();
                    });
}

void QuestManager::QuerryBattlePassBuyRecord(std::function<void()> callback) {
    Account.Request("BattlePassHandler.QuerryBattlePassBuyRecord", nlohmann::ordered_json::object(),
                    [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                           std::shared_ptr<nlohmann::ordered_json> data) {
                        if (!error && data) BattlePassBuyRecord = data;
                        if (callback) callback();
                    });
}

} // namespace Game
