/*
 * Works out the world boss's day, scene row and join reward from the game clock and the fields the
 * server sent.
 */
#include "challenges/data/WorldBossInfo.h"

#include "core/TimeHelper.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(WorldBossInfo, ENG_FIELD(_id), ENG_FIELD(Scene), ENG_FIELD(IsDead), ENG_FIELD(Damage),
                  ENG_FIELD(MaxHP), ENG_FIELD(EndTime), ENG_FIELD(StartTime))

WorldBossInfo::WorldBossInfo(const Game::SceneStaticData& inScene) : Scene(inScene.ID) {}

eng::DateTime WorldBossInfo::TodayRebornTime() {
    return TimeHelper::NowTime0000().AddHours(ReBornBossHour);
}

std::shared_ptr<SceneStaticData> WorldBossInfo::SceneStaticData() const {
    return Game::SceneStaticData::GetStaticData(Scene);
}

float WorldBossInfo::NowLeaveTime() const {
    // Hours drops the minutes: at 18:30 there are 5:30 left, which gives 5 / 24, about 0.21.
    const eng::TimeSpan left = TodayRebornTime().AddHours(BossLifeTime) - TimeHelper::NowTime();
    return static_cast<float>(left.Hours()) / static_cast<float>(BossLifeTime);
}

bool WorldBossInfo::CheckCanGetJoinReward() const {
    // A killed boss whose EndTime was not set keeps the 1990 default and fails here.
    return !IsDead || TimeHelper::NowTime() < EndTime;
}

} // namespace Game
