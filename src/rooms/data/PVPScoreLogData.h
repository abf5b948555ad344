#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// The use counters of one skill in a member's score log.
class SkillLog {
public:
    std::string ID;
    int Ct = 0;
    int Da = 0;
    int HCt = 0;
};

ENG_RECORD(SkillLog, ENG_FIELD(ID), ENG_FIELD(Ct), ENG_FIELD(Da), ENG_FIELD(HCt))

// The room server's score log of one member, sent with the end-of-fight request; the client only carries it.
class PVPScoreLogData {
public:
    static constexpr const char* NowScoreKey = "NowScore";
    static constexpr const char* AddScoreKey = "AddScore";

    std::string Name;
    float AvgDiff = 0;
    float ExpectRate = 0;
    float KingKillScore = 0;
    float PlayerKillScore = 0;
    int KingKillCount = 0;
    int PlayerKillCount = 0;
    int NowScore = 0;
    int FightValueScore = 0;
    float AddScore = 0;
    int TotalDamage = 0;
    int SkillCount = 0;
    int KillCount = 0;
    int BeKillCount = 0;
    int MaxDamage = 0;
    std::vector<std::shared_ptr<SkillLog>> Skills;
};

ENG_RECORD(PVPScoreLogData, ENG_FIELD(Name), ENG_FIELD(AvgDiff), ENG_FIELD(ExpectRate), ENG_FIELD(KingKillScore),
           ENG_FIELD(PlayerKillScore), ENG_FIELD(KingKillCount), ENG_FIELD(PlayerKillCount), ENG_FIELD(NowScore),
           ENG_FIELD(FightValueScore), ENG_FIELD(AddScore), ENG_FIELD(TotalDamage), ENG_FIELD(SkillCount),
           ENG_FIELD(KillCount), ENG_FIELD(BeKillCount), ENG_FIELD(MaxDamage), ENG_FIELD(Skills))

} // namespace Game
