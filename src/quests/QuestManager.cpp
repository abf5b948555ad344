#include "quests/QuestManager.h"

#include <nlohmann/json.hpp>

#include "account/AccountManager.h"
#include "account/EmptyRequest.h"
#include "net/http/HttpManager.h"
#include "quests/BattlePassData.h"

namespace Game {

QuestManager::QuestManager(AccountManager& inAccountManager)
    : Account(inAccountManager), BattlePassData(std::make_shared<Game::BattlePassData>()) {}

QuestManager::~QuestManager() = default;

void QuestManager::ProcessQuestProgress(QuestType type, long long value, long long value2) {
    ProgressLog.push_back({static_cast<int>(type), value, value2});
}

void QuestManager::QuerryBattlePassData(std::function<void()> callback) {
    auto shared = std::make_shared<std::function<void()>>(std::move(callback));
    auto done = [shared] {
        if (*shared) (*shared)();
    };
    Account.SendRequest<Game::BattlePassData>(
        "BattlePassHandler.QuerryBattlePassData", EmptyRequest{},
        [this](Game::BattlePassData& record) { BattlePassData = std::make_shared<Game::BattlePassData>(record); },
        [done](std::shared_ptr<WWWError>, std::shared_ptr<Game::BattlePassData>) { done(); }, done);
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
