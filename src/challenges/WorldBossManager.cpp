/*
 * Keeps the last good world boss reply and derives from it which scene is the boss's and when the
 * next boss is due. A query passes its outcome through ApplyQueryReply first and only then calls
 * the caller back, so the callback sees the updated model. The developer commands only send
 * requests; they leave the held reply alone, and a new query is needed to see their effect.
 */
#include "challenges/WorldBossManager.h"

#include <cstdio>
#include <utility>

#include "challenges/ChallengeRequests.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

using ChallengeRequests::LogFailure;
using ChallengeRequests::SendForError;

// The request bodies are known only to this file; callers pass plain values to the GM methods.
class WorldBossEndTimeRequest {
public:
    std::int64_t EndTime = 0;
    std::string Scene;
};
ENG_RECORD(WorldBossEndTimeRequest, ENG_FIELD(EndTime), ENG_FIELD(Scene))

class WorldBossDamageRequest {
public:
    std::int64_t Damage = 0;
};
ENG_RECORD(WorldBossDamageRequest, ENG_FIELD(Damage))

void WorldBossManager::SetWorldBossData(std::shared_ptr<Game::WorldBossData> inData) {
    // Ignoring null keeps the boss already held when a reply brings no data.
    if (inData) WorldBossData = std::move(inData);
}

bool WorldBossManager::IsBossScene(const SceneStaticData* inRow) const {
    return inRow && WorldBossData && WorldBossData->Info && WorldBossData->Info->Scene == inRow->ID;
}

void WorldBossManager::QueryWorldBossDatas(QueryCallback inCallback) {
    // It captures this manager, which therefore has to outlive the request. The caller gets the
    // held data, not the raw reply, so after an error it may still receive an earlier boss.
    const auto done = [this, inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<Game::WorldBossData> reply) {
        ApplyQueryReply(error, std::move(reply));
        if (inCallback) inCallback(std::move(error), WorldBossData);
    };
    // The last callback brings neither error nor data: the held reply stays and the caller is
    // still answered, with a null error.
    Account.SendRequest<Game::WorldBossData>(QueryWorldBossDataRoute, EmptyRequest{}, {}, done,
                                             [done] { done(nullptr, nullptr); });
}

void WorldBossManager::ApplyQueryReply(const std::shared_ptr<WWWError>& inError,
                                       std::shared_ptr<Game::WorldBossData> inReply) {
    LogFailure(QueryWorldBossDataRoute, inError);
    if (!inError) SetWorldBossData(std::move(inReply));
}

eng::DateTime WorldBossManager::GetNextReBornTime(eng::DateTime inNow) const {
    // Compares the boss's end with the reborn hour of now's date. At 15:00 on day 10, a boss that
    // ended at 23:00 on day 9 gives day 10, already past, meaning one is due; a boss ending at
    // 20:00 on day 10 gives day 11.
    const eng::DateTime today = inNow.Date().AddHours(ReBornBossHour);
    if (!WorldBossData || !WorldBossData->Info || WorldBossData->Info->EndTime <= today) return today;
    return today.AddDays(1);
}

std::string WorldBossManager::GetCountDownString(eng::DateTime inNow, eng::DateTime inRebornTime) {
    const eng::TimeSpan left = inRebornTime - inNow;
    char text[32];
    // Hours are the whole span's and do not wrap at a day, while seconds are dropped: 29 hours, 7
    // minutes and 50 seconds read "29:07".
    std::snprintf(text, sizeof text, "%02lld:%02d", static_cast<long long>(left.TotalHours()), left.Minutes());
    return text;
}

void WorldBossManager::GM_DeleteTodayBossAndDamages(ErrorCallback inCallback) {
    SendForError(Account, GMDeleteTodayBossAndDamagesRoute, EmptyRequest{}, std::move(inCallback));
}

void WorldBossManager::GM_EndTodayBoss(ErrorCallback inCallback) {
    SendForError(Account, GMEndTodayBossRoute, EmptyRequest{}, std::move(inCallback));
}

void WorldBossManager::GM_ReBornBoss(ErrorCallback inCallback) {
    SendForError(Account, GMReBornBossRoute, EmptyRequest{}, std::move(inCallback));
}

void WorldBossManager::GM_SetEndTime(const std::string& inScene, eng::DateTime inEndTime, ErrorCallback inCallback) {
    WorldBossEndTimeRequest request;
    request.EndTime = inEndTime.ticks;
    request.Scene = inScene;
    SendForError(Account, GMSetEndTimeRoute, request, std::move(inCallback));
}

void WorldBossManager::GM_WorldBossDamage(std::int64_t inDamage) {
    WorldBossDamageRequest request;
    request.Damage = inDamage;
    // The empty callback means the caller is not told how the command went.
    SendForError(Account, GMSetPlayerDamageRoute, request, {});
}

void WorldBossManager::GM_NextBoss() {
    SendForError(Account, GMNextBossRoute, EmptyRequest{}, {});
}

} // namespace Game
