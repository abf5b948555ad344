#include "quests/QuestManager.h"

#include <nlohmann/json.hpp>

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "account/AccountManager.h"
#include "account/EmptyRequest.h"
#include "net/http/HttpManager.h"
#include "quests/BattlePassData.h"
#include "quests/BattlePassRewardTable.h"
#include "quests/NewQuestReward.h"
#include "quests/QuestData.h"

namespace Game {

QuestManager::QuestManager(AccountManager& inAccountManager)
    : Account(inAccountManager), BattlePassTable(std::make_shared<Game::BattlePassRewardTable>()),
      BattlePassData(std::make_shared<Game::BattlePassData>()) {}

QuestManager::~QuestManager() = default;

void QuestManager::ProcessQuestProgress(QuestType type, long long value, long long value2) {
    ProgressLog.push_back({static_cast<int>(type), value, value2});
}

// The body of the requests that name only the account.
class QuestAccountBody {
public:
    std::string AID;
};
ENG_RECORD(QuestAccountBody, ENG_FIELD(AID))

void QuestManager::QueryAllQuest(std::function<void()> inCallback) {
    const Game::AccountData* account = Account.AccountData.get();
    QuestAccountBody body{account && account->Info ? account->Info->_id.value_or("") : ""};
    auto shared = std::make_shared<std::function<void()>>(std::move(inCallback));
    auto done = [shared] {
        if (*shared) (*shared)();
    };
    Account.SendRequest<QuestDataList>(
        QueryAllQuestRoute, body,
        [this](QuestDataList& reply) {
            Quests.clear();
            for (auto& quest : reply.theList)
                if (quest) Quests.push_back(std::move(quest));
        },
        [done](std::shared_ptr<WWWError>, std::shared_ptr<QuestDataList>) { done(); }, done);
}

void QuestManager::GetNewQuestRewardGetData(std::function<void(std::shared_ptr<Game::NewQuestReward>)> inCallback) {
    auto shared = std::make_shared<std::function<void(std::shared_ptr<Game::NewQuestReward>)>>(std::move(inCallback));
    Account.SendRequest<Game::NewQuestReward>(
        GetNewQuestRewardGetDataRoute, EmptyRequest{}, nullptr,
        [shared](std::shared_ptr<WWWError>, std::shared_ptr<Game::NewQuestReward> reply) {
            if (*shared) (*shared)(std::move(reply));
        },
        [shared] {
            if (*shared) (*shared)(nullptr);
        });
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

void QuestManager::QueryBattlePassRewardTable(std::function<void()> callback) {
    auto shared = std::make_shared<std::function<void()>>(std::move(callback));
    auto done = [shared] {
        if (*shared) (*shared)();
    };
    Account.SendRequest<Game::BattlePassRewardTable>(
        QueryBattlePassRewardTableRoute, EmptyRequest{},
        [this](Game::BattlePassRewardTable& table) {
            BattlePassTable = std::make_shared<Game::BattlePassRewardTable>(table);
        },
        [done](std::shared_ptr<WWWError>, std::shared_ptr<Game::BattlePassRewardTable>) { done(); }, done);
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
