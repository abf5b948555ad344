/*
 * Computes the state of one guild's boss race from its stored scene and damage. The scene leads to
 * its activity, whose ordered scenes form the chain; score, total HP and next boss all come from
 * this record's position in that chain. Boss HP is read from the tables through scene, boss
 * character and attribute row, so only the damage is stored. The chain is rebuilt on each call and
 * depends on the version text passed in.
 */
#include "guilds/data/GuildBossInfo.h"

#include <algorithm>

#include "activities/data/ActivityStaticData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "core/TimeHelper.h"
#include "guilds/data/GuildData.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(GuildBossInfo, ENG_FIELD(_id), ENG_FIELD(Guild), ENG_FIELD(GuildName), ENG_FIELD(Leader),
                  ENG_FIELD(Icon), ENG_FIELD(Scene), ENG_FIELD(Damage), ENG_FIELD(Enemy), ENG_FIELD(Week),
                  ENG_FIELD(NowScore), ENG_FIELD(StartTime), ENG_FIELD(IsOpen), ENG_FIELD(IsCanGetReward),
                  ENG_FIELD(EndTime), ENG_FIELD(FastestSecond))

namespace {

using Chain = std::vector<std::shared_ptr<SceneStaticData>>;

// The HP of the bosses of the chain's scenes [from, to); a missing boss adds nothing.
std::int64_t HPOf(Chain::const_iterator from, Chain::const_iterator to) {
    std::int64_t all = 0;
    for (; from != to; ++from) {
        std::int64_t hp = 0;
        // The result is tested because FindBossMaxHP leaves hp untouched when it fails.
        if (GuildBossInfo::FindBossMaxHP((*from)->ID, hp)) all += hp;
    }
    return all;
}

Chain::const_iterator Find(const Chain& chain, const std::string& scene) {
    return std::find_if(chain.begin(), chain.end(), [&](const auto& row) { return row->ID == scene; });
}

} // namespace

GuildBossInfo::GuildBossInfo(const Game::SceneStaticData& scene) : Scene(scene.ID) {}

std::shared_ptr<SceneStaticData> GuildBossInfo::SceneStaticData() const {
    return Scene.empty() ? nullptr : SceneStaticData::GetStaticData(Scene);
}

bool GuildBossInfo::FindBossMaxHP(const std::string& sceneId, std::int64_t& hp) {
    const auto scene = sceneId.empty() ? nullptr : SceneStaticData::GetStaticData(sceneId);
    const auto boss = scene && !scene->BossID.empty() ? CharacterStaticData::GetStaticData(scene->BossID) : nullptr;
    if (!boss) return false;
    const auto attribute = boss->AttributeStaticData();
    // A boss found without an attribute row still counts as found, with 0 HP, so BossMaxHP then
    // returns 0 and not sMaxHP.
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

std::vector<std::shared_ptr<SceneStaticData>> GuildBossInfo::ActivityScenes(std::string_view versionInfo) const {
    const auto scene = SceneStaticData();
    const auto activity = scene ? scene->ActivityStaticData() : nullptr;
    return activity ? activity->GetActivityScenes(versionInfo) : Chain{};
}

std::int64_t GuildBossInfo::GetNowScore(std::string_view versionInfo) const {
    const auto chain = ActivityScenes(versionInfo);
    const auto own = Find(chain, Scene);
    // With bosses of 100, 200 and 300 HP and 50 damage on the third, the score is 100 + 200 + 50 =
    // 350. On the first boss the range is empty and only the damage counts.
    return Damage + (own == chain.end() ? 0 : HPOf(chain.begin(), own));
}

std::int64_t GuildBossInfo::GetAllBossHP(std::string_view versionInfo) const {
    const auto chain = ActivityScenes(versionInfo);
    return HPOf(chain.begin(), chain.end());
}

std::shared_ptr<SceneStaticData> GuildBossInfo::GetNextLevelSceneStaticData(std::string_view versionInfo) const {
    const auto chain = ActivityScenes(versionInfo);
    const auto own = Find(chain, Scene);
    // The end test must come first, since own + 1 is not valid on an end iterator.
    return own == chain.end() || own + 1 == chain.end() ? nullptr : *(own + 1);
}

bool GuildBossInfo::CanPlay(const ActivityStaticData& activity) const {
    const auto scene = SceneStaticData();
    return scene && scene->Activity == activity.ID && NowHP() > 0;
}

bool GuildBossInfo::CanPlay(const Game::SceneStaticData& scene) const {
    // The empty test keeps a record without a scene from matching a scene row with a blank ID.
    return !Scene.empty() && scene.ID == Scene && NowHP() > 0;
}

bool GuildBossInfo::IsWin(const GuildBossInfo* other) const {
    if (!other) return true;
    // This compares the stored NowScore fields and does not call GetNowScore, so both records need
    // their score set beforehand.
    if (NowScore != other->NowScore) return NowScore > other->NowScore;
    // With equal scores and equal start times the result is false from either side.
    return StartTime < other->StartTime;
}

void GuildBossInfo::SetGuildInfo(const GuildData& guild) {
    // A guild without an id leaves Guild empty.
    Guild = guild._id.value_or("");
    GuildName = guild.GuildName;
    Icon = guild.Icon;
    Leader = guild.LeaderName;
}

} // namespace Game
