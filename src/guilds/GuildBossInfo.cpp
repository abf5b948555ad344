/*
 * Works out scores, health totals and level order for one guild's boss race. A chain is an ordered
 * list of scene ids, and Scene marks where in it the guild stands. FindBossMaxHP is the shared
 * lookup from scene to boss to attributes on which the score and health sums rest.
 */
#include "guilds/GuildBossInfo.h"

#include <algorithm>

#include "character/AttributeStaticData.h"
#include "character/CharacterStaticData.h"
#include "core/TimeHelper.h"
#include "guilds/GuildData.h"
#include "progression/SceneStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(GuildBossInfo, ENG_FIELD(_id), ENG_FIELD(Guild), ENG_FIELD(GuildName), ENG_FIELD(Leader),
                  ENG_FIELD(Icon), ENG_FIELD(Scene), ENG_FIELD(Damage), ENG_FIELD(Enemy), ENG_FIELD(Week),
                  ENG_FIELD(NowScore), ENG_FIELD(StartTime), ENG_FIELD(IsOpen), ENG_FIELD(IsCanGetReward),
                  ENG_FIELD(EndTime), ENG_FIELD(FastestSecond))

GuildBossInfo::GuildBossInfo(const Game::SceneStaticData& scene) : Scene(scene.ID) {}

std::shared_ptr<SceneStaticData> GuildBossInfo::SceneStaticData() const {
    return Scene.empty() ? nullptr : SceneStaticData::GetStaticData(Scene);
}

// False means no boss was found and hp is left untouched. A boss without attributes gives true
// with 0, so BossMaxHP falls back to sMaxHP only in the first case.
bool GuildBossInfo::FindBossMaxHP(const std::string& sceneId, std::int64_t& hp) {
    const auto scene = sceneId.empty() ? nullptr : SceneStaticData::GetStaticData(sceneId);
    const auto boss = scene && !scene->BossID.empty() ? CharacterStaticData::GetStaticData(scene->BossID) : nullptr;
    if (!boss) return false;
    const auto attribute = boss->AttributeStaticData();
    hp = attribute ? attribute->MAX_HP : 0;
    return true;
}

std::int64_t GuildBossInfo::BossMaxHP() const {
    std::int64_t hp = 0;
    return FindBossMaxHP(Scene, hp) ? hp : sMaxHP;
}

bool GuildBossInfo::NeedReset() const {
    return Week != TimeHelper::GetWeekOfYear(TimeHelper::NowTime());
}

// Bosses before Scene count with their full health, the current one with Damage: after bosses of
// 1000 and 2000, 50 damage on the third gives 3050.
std::int64_t GuildBossInfo::GetNowScore(const std::vector<std::string>& chain) const {
    std::int64_t score = Damage;
    for (const auto& scene : chain) {
        if (scene == Scene) break;
        std::int64_t hp = 0;
        if (FindBossMaxHP(scene, hp)) score += hp;
    }
    return score;
}

std::int64_t GuildBossInfo::GetAllBossHP(const std::vector<std::string>& chain) {
    std::int64_t all = 0;
    for (const auto& scene : chain) {
        std::int64_t hp = 0;
        if (FindBossMaxHP(scene, hp)) all += hp;
    }
    return all;
}

std::string GuildBossInfo::GetNextLevelScene(const std::vector<std::string>& chain) const {
    const auto it = std::find(chain.begin(), chain.end(), Scene);
    // The end test must come first, since it + 1 is not valid when Scene was not found.
    return it == chain.end() || it + 1 == chain.end() ? std::string() : *(it + 1);
}

// A tie on score goes to the earlier StartTime; if that is equal too, neither side wins.
bool GuildBossInfo::IsWin(const GuildBossInfo* other) const {
    if (!other) return true;
    if (NowScore != other->NowScore) return NowScore > other->NowScore;
    return StartTime < other->StartTime;
}

void GuildBossInfo::SetGuildInfo(const GuildData& guild) {
    Guild = guild._id;
    GuildName = guild.GuildName;
    Icon = guild.Icon;
    Leader = guild.LeaderName;
}

} // namespace Game
