#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A boss room: a guild boss or a co-operative boss room, as the server sends it. The boss HP and the end time are
// the server's; the client shows them.
class PVEBossInfo {
public:
    static constexpr const char* GuildIDKey = "Guild";
    static constexpr const char* SceneKey = "Scene";
    static constexpr const char* DamageKey = "Damage";
    static constexpr const char* NowHPKey = "NowHP";
    static constexpr const char* GuildNameKey = "GuildName";
    static constexpr const char* WeekKey = "Week";
    static constexpr const char* MasterKey = "Master";
    // The request key of a room id.
    static constexpr const char* PVERoomIDKey = "_id";
    static constexpr const char* JoinPeopleKey = "JoinPeople";
    static constexpr const char* CanJoinKey = "CanJoin";
    static constexpr const char* EndTimeKey = "EndTime";
    static constexpr const char* IsOpenKey = "IsOpen";
    static constexpr const char* IsCanGetRewardKey = "IsCanGetReward";
    static constexpr std::int64_t sMaxHP = 999'999'999;

    std::int64_t NowHP = 0;
    std::string _id;
    std::string Guild;
    std::string GuildName;
    std::string Leader;
    std::string Icon;
    std::string Scene;
    std::int64_t Damage = 0;
    // The account id of the room's master, and the master's name.
    std::string Master;
    std::string MasterName;
    int JoinPeople = 0;
    std::string Enemy;
    bool CanJoin = false;
    eng::DateTime StartTime = *eng::DateTime::FromYMDHMS(1990, 1, 1);
    bool IsOpen = false;
    bool IsCanGetReward = false;
    eng::DateTime EndTime = *eng::DateTime::FromYMDHMS(1990, 1, 1);
};
ENG_RECORD(PVEBossInfo, ENG_FIELD(NowHP), ENG_FIELD(_id), ENG_FIELD(Guild), ENG_FIELD(GuildName), ENG_FIELD(Leader),
           ENG_FIELD(Icon), ENG_FIELD(Scene), ENG_FIELD(Damage), ENG_FIELD(Master), ENG_FIELD(MasterName),
           ENG_FIELD(JoinPeople), ENG_FIELD(Enemy), ENG_FIELD(CanJoin), ENG_FIELD(StartTime), ENG_FIELD(IsOpen),
           ENG_FIELD(IsCanGetReward), ENG_FIELD(EndTime))

// The boss room list: the rooms, and the ids of the rooms this player has already fought in.
class PVEBossInfoList {
public:
    std::vector<std::shared_ptr<PVEBossInfo>> theInfoList;
    std::vector<std::string> theBattleRecords;
};
ENG_RECORD(PVEBossInfoList, ENG_FIELD(theInfoList), ENG_FIELD(theBattleRecords))

// One player's damage on a boss.
class PlayerPVEBossDamage {
public:
    static constexpr const char* GBossIDKey = "GBossID";
    static constexpr const char* GuildIDKey = "Guild";
    static constexpr const char* MaxDamageKey = "MaxDamage";
    static constexpr const char* IsGotRewardKey = "IsGotReward";
    static constexpr const char* EndTimeKey = "EndTime";
    static constexpr const char* WeekKey = "Week";
    static constexpr const char* RoomIDKey = "RoomID";
    static constexpr const char* DamageKey = "Damage";
    static constexpr const char* AIDKey = "AID";

    std::string GBossID;
    std::string RoomID;
    std::string AID;
    std::int64_t Damage = 0;
    eng::DateTime EndTime = *eng::DateTime::FromYMDHMS(1990, 1, 1);
    std::string _id;
    bool IsGotReward = false;

    // Moves the row to another boss, its damage back to 0.
    void ChangeBoss(const std::string& sceneId) {
        GBossID = sceneId;
        Damage = 0;
    }
};
ENG_RECORD(PlayerPVEBossDamage, ENG_FIELD(GBossID), ENG_FIELD(RoomID), ENG_FIELD(AID), ENG_FIELD(Damage),
           ENG_FIELD(EndTime), ENG_FIELD(_id), ENG_FIELD(IsGotReward))

} // namespace Game
