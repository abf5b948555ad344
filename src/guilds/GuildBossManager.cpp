/*
 * Sends the guild boss requests and keeps their results on the account. The race query stores its
 * container in AccountData; the list getters, the play check and the damage route read it back
 * through GuildBossContainer(), so they have nothing to work on while none is held. The ranking
 * query is held back per scene by QueryGuildBossCDTimeMap, and the point query writes to
 * ActivityManager instead.
 */
#include "guilds/GuildBossManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityData.h"
#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "guilds/GuildBossRankings.h"
#include "guilds/data/GuildBossContainer.h"
#include "guilds/data/GuildBossInfo.h"
#include "guilds/data/PlayerPVETotalPoint.h"
#include "net/http/WWWError.h"
#include "net/json/JsonSerializer.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

class GuildBossSceneRequest {
public:
    std::string Scene;
};
ENG_RECORD(GuildBossSceneRequest, ENG_FIELD(Scene))
class GuildBossPointRequest {
public:
    int BPoint = 0;
};
ENG_RECORD(GuildBossPointRequest, ENG_FIELD(BPoint))
class GuildBossDamageRequest {
public:
    std::string Scene;
    int Damage = 0;
};
ENG_RECORD(GuildBossDamageRequest, ENG_FIELD(Scene), ENG_FIELD(Damage))

namespace {

// A null error means success, so handlers can call this before they look at the outcome.
void LogFailure(const char* route, const std::shared_ptr<WWWError>& error) {
    if (error) eng::log::Error("{}: {}", route, error->Message);
}

// For routes whose reply has nothing to read: the callback gets just the error, null on success.
// The handler keeps route as a bare pointer, so pass a string that outlives the request, as the
// static route constants do.
template <class Request>
void SendPlain(AccountManager& account, const char* route, const Request& request,
               GuildBossManager::ErrorCallback callback) {
    account.SendRequest<EmptyRequest>(
        route, request, {},
        [route, callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<EmptyRequest>) {
            LogFailure(route, error);
            if (callback) callback(std::move(error));
        });
}

} // namespace

// Inside this class the method hides the type of the same name, which is why the type is written
// Game::GuildBossContainer.
std::shared_ptr<GuildBossContainer> GuildBossManager::GuildBossContainer() const {
    return Account.AccountData ? Account.AccountData->GuildBossContainer : nullptr;
}

void GuildBossManager::QueryGuildBossDatas(Callback<Game::GuildBossContainer> callback) {
    Account.SendRequest<Game::GuildBossContainer>(
        QueryGuildBossDatasRoute, EmptyRequest{}, {},
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                               std::shared_ptr<Game::GuildBossContainer> reply) {
            LogFailure(QueryGuildBossDatasRoute, error);
            if (!error && reply) {
                // The account takes its share before reply is moved into the callback, and a
                // callback that reads GuildBossContainer() finds the new container.
                if (Account.AccountData) Account.AccountData->GuildBossContainer = reply;
                if (callback) callback(nullptr, std::move(reply));
                return;
            }
            // Also reached when the reply is null without an error. The container is read now, not
            // when the request was sent, so it is the one held at this moment.
            if (callback) callback(nullptr, GuildBossContainer());
        });
}

bool GuildBossManager::IsNeedQueryGuildBossRank(const std::string& sceneId) {
    const auto now = TimeHelper::NowTime();
    const auto it = QueryGuildBossCDTimeMap.find(sceneId);
    // Still blocked at the exact end: a scene asked at 12:00:00 opens again only after 12:00:30. A
    // refused call leaves the stored time alone, so repeated asking does not lengthen the wait.
    if (it != QueryGuildBossCDTimeMap.end() && !(now > it->second)) return false;
    QueryGuildBossCDTimeMap[sceneId] = now.AddSeconds(RankingCoolDownSeconds);
    return true;
}

void GuildBossManager::QueryGuildBossRanking(const std::string& sceneId, Callback<GuildBossRankings> callback) {
    // A true answer has already started the cool-down, so a caller that tests
    // IsNeedQueryGuildBossRank itself first would find its own query blocked here.
    if (!IsNeedQueryGuildBossRank(sceneId)) {
        if (callback) callback(nullptr, std::make_shared<GuildBossRankings>());
        return;
    }
    Account.SendRequest<GuildBossRankings>(
        QueryGuildBossRankingRoute, GuildBossSceneRequest{sceneId}, {},
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<GuildBossRankings> reply) {
            LogFailure(QueryGuildBossRankingRoute, error);
            if (callback) callback(std::move(error), error ? nullptr : std::move(reply));
        });
}

void GuildBossManager::QueryGuildPVEPlayerPoint(std::function<void()> callback) {
    Account.Request("PVEHandler.QueryGuildPVEPlayerPoint", nlohmann::ordered_json::object(),
                    [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                           std::shared_ptr<nlohmann::ordered_json> data) {
                        std::shared_ptr<PlayerPVETotalPoint> point;
                        if (!error && data) point = JsonSerializer::Deserialize<PlayerPVETotalPoint>(*data);
                        // Set before the callback, which takes no arguments and so can learn the
                        // outcome only from this record.
                        if (Account.ActivityManager) Account.ActivityManager->PlayerPVETotalPoint = point;
                        if (callback) callback();
                    });
}

std::vector<std::shared_ptr<GuildBossData>> GuildBossManager::GetAllAvailableBossInfo() const {
    const auto container = GuildBossContainer();
    // Callers must test the element, not the size: without a container the list still holds one
    // null pointer.
    return {container ? container->Data : nullptr};
}

std::vector<std::shared_ptr<GuildBossData>> GuildBossManager::GetStartedBossInfos() const {
    // No filter on IsOpen or StartTime is applied here.
    return GetAllAvailableBossInfo();
}

std::shared_ptr<GuildBossData> GuildBossManager::GetBossDataByScene(const SceneStaticData&) const {
    return nullptr;
}

bool GuildBossManager::IsCanPlayAnyGuildBoss() const {
    if (!Account.ActivityManager) return false;
    for (const auto& data : GetStartedBossInfos()) {
        const auto scene = data && data->Info ? data->Info->SceneStaticData() : nullptr;
        // Covers a missing race, a race without Info and a scene without static data alike.
        if (!scene) continue;
        // Plays left, or a negative count: unlimited.
        if (Account.ActivityManager->GetNowCanJoinCount(scene->Activity) != 0) return true;
        // Reached only when the count is exactly 0; the activity record then decides, and a
        // missing record means no.
        const auto record = Account.ActivityManager->GetActivityData(*scene);
        if (record && record->CheckCanReset()) return true;
    }
    return false;
}

void GuildBossManager::GM_ChangeGuildBossToNextWeek(ErrorCallback callback) {
    SendPlain(Account, GMChangeGuildBossToNextWeekRoute, EmptyRequest{}, std::move(callback));
}

void GuildBossManager::GM_SetGildBPoint(int points, ErrorCallback callback) {
    SendPlain(Account, GMSetGildBPointRoute, GuildBossPointRequest{points}, std::move(callback));
}

void GuildBossManager::GM_SetEndTime(const std::string& sceneName, eng::DateTime endTime, ErrorCallback callback) {
    // The end time goes as its tick count.
    nlohmann::ordered_json body = {{"EndTime", endTime.ticks}, {"Scene", sceneName}};
    // The reply's JSON is ignored, so a null error is the whole sign of success.
    Account.Request(
        GMSetEndTimeRoute, std::move(body),
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<nlohmann::ordered_json>) {
            LogFailure(GMSetEndTimeRoute, error);
            if (callback) callback(std::move(error));
        });
}

void GuildBossManager::GM_GuildBossDamage(const std::string& sceneId, int damage, ErrorCallback callback) {
    Account.SendRequest<GuildBossInfo>(
        GMGuildBossDamageRoute, GuildBossDamageRequest{sceneId, damage}, {},
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<GuildBossInfo> reply) {
            LogFailure(GMGuildBossDamageRoute, error);
            if (!error && reply) {
                // The container is looked up when the reply is handled, so one that replaced the
                // earlier container in the meantime gets the update. With none held the record is
                // dropped, and the callback still runs.
                if (const auto container = GuildBossContainer()) container->OnGuildBossInfoUpdate(reply);
            }
            if (callback) callback(std::move(error));
        });
}

} // namespace Game
