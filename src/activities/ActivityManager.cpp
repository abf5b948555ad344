#include "activities/ActivityManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "account/AccountData.h"
#include "account/AccountDataList.h"
#include "account/AccountInfo.h"
#include "account/AccountManager.h"
#include "account/EmptyRequest.h"
#include "activities/AIAccountsRequest.h"
#include "activities/ActivityData.h"
#include "activities/ActivityStaticData.h"
#include "activities/AddAcivityCountRecords.h"
#include "activities/CompanyProductData.h"
#include "core/NumberText.h"
#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "net/http/HttpManager.h"
#include "progression/SceneData.h"
#include "progression/SceneStaticData.h"
#include "quests/QuestManager.h"

namespace Game {

namespace {

int IntegerOf(const std::string& text) {
    return NumberText::TryParseInt(text).value_or(0);
}

} // namespace

void ActivityManager::QueryAIAccounts(int count, std::function<void(std::shared_ptr<AccountDataList>)> callback) {
    AIAccountsRequest request;
    request.Count = count;
    // The accounts only go to the caller: nothing of the model changes.
    Account.SendRequest<AccountDataList>(
        "ActivityHandler.QueryAIAccounts", request, {},
        [callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<AccountDataList> list) {
            if (callback) callback(std::move(list));
        });
}

void ActivityManager::AddAcivityCount(const std::string& inActivityID, ErrorCallback inCallback) {
    AddAcivityCountRequest request;
    request.Activity = inActivityID;
    Account.SendRequest<AddAcivityCountResult>(
        AddAcivityCountRoute, request, [this](AddAcivityCountResult& reply) { ApplyAddAcivityCount(reply); },
        [callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<AddAcivityCountResult>) {
            if (callback) callback(std::move(error));
        });
}

void ActivityManager::QueryLimitedTimeActivityPointReward(const std::string& inActivityID,
                                                          std::function<void()> inCallback) {
    Account.Request(
        QueryLimitedTimeActivityPointRewardRoute, nlohmann::ordered_json{{ActivityIDKey, inActivityID}},
        [callback = std::move(inCallback)](std::shared_ptr<WWWError>, std::shared_ptr<nlohmann::ordered_json>) {
            if (callback) callback();
        });
}

void ActivityManager::QueryCompany(
    std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Game::CompanyProductData>)> inCallback) {
    Account.SendRequest<Game::CompanyProductData>(
        QueryCompanyRoute, EmptyRequest{}, {},
        [this, callback = std::move(inCallback)](std::shared_ptr<WWWError> error,
                                                 std::shared_ptr<Game::CompanyProductData> data) {
            // A product without its picture cannot be shown: it counts as none.
            if (error || !data || data->IconBase64.empty()) data.reset();
            if (data) CompanyProductData = data;
            if (callback) callback(std::move(error), std::move(data));
        });
}

void ActivityManager::ApplyAddAcivityCount(const AddAcivityCountResult& inResult) {
    AccountData* account = Account.AccountData.get();
    if (!account) return;
    if (inResult.Activity.empty()) {
        // A reply naming no activity would file a record nothing ever finds: keep the held one.
        eng::log::Error("{}: the reply names no activity; the play records are kept", AddAcivityCountRoute);
    } else {
        auto& records = account->ActivityDatas;
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [&](const auto& held) { return held && held->Activity == inResult.Activity; }),
                      records.end());
        auto record = std::make_shared<ActivityData>();
        record->Activity = inResult.Activity;
        record->Count = inResult.Count;
        record->RetryCount = inResult.RetryCount;
        record->Time = inResult.Time;
        records.push_back(std::move(record));
    }
    if (account->Info) account->Info->SetGold(inResult.Gold);
}

std::shared_ptr<ActivityData> ActivityManager::GetActivityData(const std::string& inActivityID) const {
    const AccountData* account = Account.AccountData.get();
    if (!account) return nullptr;
    for (const auto& record : account->ActivityDatas)
        if (record && record->Activity == inActivityID) return record;
    return nullptr;
}

std::shared_ptr<ActivityData> ActivityManager::GetActivityData(const SceneStaticData& inScene) const {
    const auto row = inScene.ActivityStaticData();
    return row ? GetActivityData(row->ID) : nullptr;
}

int ActivityManager::GetNowCanJoinCount(const std::string& inActivityID) const {
    return GetNowCanJoinCount(ActivityStaticData::GetStaticData(inActivityID));
}

int ActivityManager::GetNowCanJoinCount(const std::shared_ptr<ActivityStaticData>& inRow) const {
    if (!inRow) return 0;
    const auto record = GetActivityData(inRow->ID);
    if (!record) return inRow->Count;
    return std::max(0, inRow->Count - record->Count);
}

bool ActivityManager::CanPlay(const SceneStaticData& inScene) const {
    const AccountData* account = Account.AccountData.get();
    if (!account || !account->Info || account->Info->Level < inScene.MinLevel) return false;
    const auto row = inScene.ActivityStaticData();
    if (!row || !row->IsInTime()) return false;
    const auto record = GetActivityData(row->ID);
    // A co-operative boss activity does not hold its plays against the player.
    if (!record || row->Type == ActivityStaticData::NetPVEType) return true;
    return record->Check();
}

eng::DateTime ActivityManager::GetOutcastEndTime(const std::string& inKey) const {
    const auto found = OutcastEndTimeMap.find(inKey);
    return found == OutcastEndTimeMap.end() ? TimeHelper::NowTime() : found->second;
}

void ActivityManager::OnEndScene(const SceneData& inScene, const std::map<std::string, int>& inKilledEnemys,
                                 bool isGetReward) {
    const auto sceneRow = SceneStaticData::GetStaticData(inScene.SceneID);
    const auto row = sceneRow ? sceneRow->ActivityStaticData() : nullptr;
    AccountData* account = Account.AccountData.get();
    if (!row || !account) return;
    auto record = GetActivityData(row->ID);
    if (!record) {
        record = std::make_shared<ActivityData>();
        record->Activity = row->ID;
        record->Time = TimeHelper::NowTime();
        account->ActivityDatas.push_back(record);
    }
    if (isGetReward && row->Type != ActivityStaticData::ExpeditionType) ++record->Count;

    QuestManager* quests = Account.QuestManager.get();
    if (!quests) return;
    using Quest = QuestManager::QuestType;
    const int sceneId = IntegerOf(inScene.SceneID);
    if (row->Type == ActivityStaticData::NetPVEType) {
        quests->ProcessQuestProgress(Quest::PVE_Count, 1, 0);
        quests->ProcessQuestProgress(Quest::PVE_DmgRate, sceneId, static_cast<long long>(inScene.PveDmgRate * 100));
        quests->ProcessQuestProgress(Quest::PVE_Boss_Kill, sceneId, 1);
    } else if (row->Type == ActivityStaticData::ElementType) {
        quests->ProcessQuestProgress(Quest::StageCount_Trial, 1, 0);
        quests->ProcessQuestProgress(Quest::BossKillCount_Trial, sceneId, 1);
    } else if (row->Type == ActivityStaticData::UnlimitedTowerType || row->Type == ActivityStaticData::ExpeditionType) {
        quests->ProcessQuestProgress(Quest::StageCount_Trial, 1, 0);
    } else if (sceneRow->IsWorldBoss() || row->Type == ActivityStaticData::WorldBossType) {
        quests->ProcessQuestProgress(Quest::WorldBoss_JoinCount, 1, 0);
    }
    quests->ProcessQuestProgress(Quest::Activity_Count, IntegerOf(row->Group), 1);
    for (const auto& [characterId, count] : inKilledEnemys)
        if (count != 0) quests->ProcessQuestProgress(Quest::PVE_Boss_Kill_ByCharacterID, IntegerOf(characterId), 1);
}

} // namespace Game
