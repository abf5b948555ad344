/*
 * Sends the activity requests, stores their replies and answers how often an activity can still be
 * played. The play records live in the account's ActivityDatas: server replies and OnEndScene
 * change them, and GetActivityData is the lookup the play counts build on. Schedule, outcast end
 * times and partner product are kept in the manager itself. The reply handlers that store
 * something capture this, so the manager must still exist when a reply arrives. The account data
 * may be absent, and the code that uses it tests for that first.
 */
#include "activities/ActivityManager.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountDataList.h"
#include "account/data/AccountInfo.h"
#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityGroupSettingContainer.h"
#include "activities/data/ActivityData.h"
#include "activities/data/ActivityScheduleRecords.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/data/AddAcivityCountRecords.h"
#include "activities/data/CompanyProductData.h"
#include "core/NumberText.h"
#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "items/data/ItemData.h"
#include "items/data/ItemEnums.h"
#include "items/data/ItemStaticData.h"
#include "net/http/HttpManager.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "quests/QuestManager.h"

namespace Game {

namespace {

// Text that is not an integer becomes 0, so quest progress is still reported, with 0 as the id.
int IntegerOf(const std::string& text) {
    return NumberText::TryParseInt(text).value_or(0);
}

} // namespace

void ActivityManager::QueryAIAccounts(
    int, std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<AccountDataList>)> callback) {
    // The server draws as many as it likes; the accounts only go to the caller.
    Account.SendRequest<AccountDataList>(QueryAIAccountsRoute, EmptyRequest{}, {}, std::move(callback));
}

void ActivityManager::AddAcivityCount(const std::string& inActivityID, ErrorCallback inCallback) {
    AddAcivityCountRequest request;
    request.Activity = inActivityID;
    // The first handler puts the reply into the account model; the second passes on just the
    // error, and the caller reads the new state from the model.
    Account.SendRequest<AddAcivityCountResult>(
        AddAcivityCountRoute, request, [this](AddAcivityCountResult& reply) { ApplyAddAcivityCount(reply); },
        [callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<AddAcivityCountResult>) {
            if (callback) callback(std::move(error));
        });
}

void ActivityManager::QueryAcivitySettings(
    std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Game::ActivityGroupSettingContainer>)> inCallback) {
    // The type needs its Game:: prefix because the member of the same name hides it inside this
    // class.
    Account.SendRequest<Game::ActivityGroupSettingContainer>(
        QueryAcivitySettingsRoute, EmptyRequest{},
        [this](Game::ActivityGroupSettingContainer& reply) { ActivityGroupSettingContainer = reply; },
        std::move(inCallback));
}

void ActivityManager::QueryActivityContainer(
    std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<ActivityDataContainer>)> inCallback) {
    Account.SendRequest<ActivityDataContainer>(
        QueryActivityContainerRoute, EmptyRequest{},
        [this](ActivityDataContainer& reply) {
            // The whole list is replaced, so plays that OnEndScene counted locally give way to the
            // server's numbers. Without account data nothing is stored, though the caller's
            // callback is still handed on with the request.
            if (Account.AccountData) Account.AccountData->ActivityDatas = reply.Datas;
        },
        std::move(inCallback));
}

void ActivityManager::QueryOutcastEndTimeList(
    std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<OutcastTimeDataContainer>)> inCallback) {
    // The map is replaced, not merged: a key missing from the reply is forgotten, and
    // GetOutcastEndTime then answers with the current time for it.
    Account.SendRequest<OutcastTimeDataContainer>(
        QueryOutcastContainerRoute, EmptyRequest{},
        [this](OutcastTimeDataContainer& reply) { OutcastEndTimeMap = reply.Datas; }, std::move(inCallback));
}

void ActivityManager::QueryLimitedTimeActivityPointReward(const std::string& inActivityID,
                                                          std::function<void()> inCallback) {
    Account.Request(QueryLimitedTimeActivityPointRewardRoute, nlohmann::ordered_json{{ActivityIDKey, inActivityID}},
                    [this, callback = std::move(inCallback)](std::shared_ptr<WWWError> error,
                                                             std::shared_ptr<nlohmann::ordered_json>) {
                        // The callback takes no error, so the caller cannot tell a failure from a
                        // success; the item is removed before it runs.
                        if (error) DropFirstPointItem();
                        if (callback) callback();
                    });
}

void ActivityManager::DropFirstPointItem() {
    AccountData* account = Account.AccountData.get();
    if (!account) return;
    auto& items = account->Items;
    // Null items and items without a table row are passed over. One entry is erased per call, and
    // further point items stay.
    const auto point = std::find_if(items.begin(), items.end(), [](const std::shared_ptr<ItemData>& item) {
        const auto row = item ? item->ItemStaticData() : nullptr;
        return row && row->Is(ItemType::PointActivity);
    });
    if (point != items.end()) items.erase(point);
}

void ActivityManager::GMResetAllActivity(ErrorCallback inCallback) {
    Account.Request(GMResetAllActivityRoute, nlohmann::ordered_json::object(),
                    [this, callback = std::move(inCallback)](std::shared_ptr<WWWError> error,
                                                             std::shared_ptr<nlohmann::ordered_json>) {
                        // The records are emptied before the callback runs, so a screen that
                        // refreshes in it already sees full play counts.
                        if (!error && Account.AccountData) Account.AccountData->ActivityDatas.clear();
                        if (callback) callback(std::move(error));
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
            // Stored before the callback, so the member is up to date when the caller reads it
            // there. When the callback gets neither an error nor a product, the reply had no
            // usable one.
            if (data) CompanyProductData = data;
            if (callback) callback(std::move(error), std::move(data));
        });
}

// The play record and the balance are handled independently: a reply without an activity name can
// still update the currency, and an unreadable balance does not undo the new record.
void ActivityManager::ApplyAddAcivityCount(const AddAcivityCountResult& inResult) {
    AccountData* account = Account.AccountData.get();
    if (!account) return;
    if (inResult.Activity.empty()) {
        // A reply naming no activity would file a record nothing ever finds: keep the held one.
        eng::log::Error("{}: the reply names no activity; the play records are kept", AddAcivityCountRoute);
    } else {
        auto& records = account->ActivityDatas;
        // All records of this activity are removed, duplicates included, so that exactly one
        // remains after the push. It is a new object: a caller still holding the old record keeps
        // the old numbers.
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
    if (!account->Info) return;
    // A balance the reply does not state stays: setting it to 0 would show the player's currency gone.
    const std::string gold = inResult.Gold.value_or("");
    long long balance = 0;
    const auto [end, error] = std::from_chars(gold.data(), gold.data() + gold.size(), balance);
    // The whole text must be one integer that fits. "120" gives 120; "12.5" stops at the point and
    // is refused, as are an empty text, a leading space and a number too large for long long.
    if (gold.empty() || error != std::errc() || end != gold.data() + gold.size()) {
        eng::log::Error("{}: the reply's \"Gold\" is {}; the premium currency is kept", AddAcivityCountRoute,
                        inResult.Gold ? "not an integer (\"" + gold + "\")" : std::string("missing"));
        return;
    }
    account->Info->SetGold(balance);
}

// The first match is returned as a shared pointer to the account's own record, so changing it
// changes the account; OnEndScene counts plays that way.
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
    // With a row count of 3, one used play leaves 2; five used plays would give -2, which is
    // raised to 0.
    return std::max(0, inRow->Count - record->Count);
}

bool ActivityManager::CanPlay(const SceneStaticData& inScene) const {
    const AccountData* account = Account.AccountData.get();
    // A level equal to MinLevel is enough. Missing account data or info answers false, as a
    // missing activity row does below.
    if (!account || !account->Info || account->Info->Level < inScene.MinLevel) return false;
    const auto row = inScene.ActivityStaticData();
    return row && row->IsInTime() && row->CheckActivityData(*account);
}

eng::DateTime ActivityManager::GetOutcastEndTime(const std::string& inKey) const {
    const auto found = OutcastEndTimeMap.find(inKey);
    // For an unknown key the result is the time of the call, so a countdown to it has nothing
    // left.
    return found == OutcastEndTimeMap.end() ? TimeHelper::NowTime() : found->second;
}

// The record is updated first and the quests after it, so a play is counted even when there is no
// quest manager. A stage that is not in the table or has no activity changes nothing.
void ActivityManager::OnEndScene(const SceneData& inScene, const std::map<std::string, int>& inKilledEnemys,
                                 bool isGetReward) {
    const auto sceneRow = SceneStaticData::GetStaticData(inScene.SceneID);
    const auto row = sceneRow ? sceneRow->ActivityStaticData() : nullptr;
    AccountData* account = Account.AccountData.get();
    if (!row || !account) return;
    auto record = GetActivityData(row->ID);
    // A new record is made even for an unrewarded play and then stays at Count 0. Its Time is set
    // here once; a record that already exists keeps its own.
    if (!record) {
        record = std::make_shared<ActivityData>();
        record->Activity = row->ID;
        record->Time = TimeHelper::NowTime();
        account->ActivityDatas.push_back(record);
    }
    // The record is shared with the account's list, so this raises the stored count: a first
    // rewarded play gives 1, a first expedition stays at 0.
    if (isGetReward && row->Type != ActivityStaticData::ExpeditionType) ++record->Count;

    QuestManager* quests = Account.QuestManager.get();
    if (!quests) return;
    using Quest = QuestManager::QuestType;
    const int sceneId = IntegerOf(inScene.SceneID);
    // The first matching type wins, so a stage flagged as world boss reports world-boss progress
    // only if its activity is none of the types tested before.
    if (row->Type == ActivityStaticData::NetPVEType) {
        quests->ProcessQuestProgress(Quest::PVE_Count, 1, 0);
        // The rate is scaled by 100 and the fraction cut off: 0.756 is reported as 75.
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
    // Reported for every activity type, including those that no branch above handles.
    quests->ProcessQuestProgress(Quest::Activity_Count, IntegerOf(row->Group), 1);
    // Each enemy id with a nonzero count reports 1, whatever the count: three kills of one id
    // still pass 1.
    for (const auto& [characterId, count] : inKilledEnemys)
        if (count != 0) quests->ProcessQuestProgress(Quest::PVE_Boss_Kill_ByCharacterID, IntegerOf(characterId), 1);
}

} // namespace Game
