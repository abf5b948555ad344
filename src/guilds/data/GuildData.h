#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "guilds/data/GuildStaticData.h"

namespace Game {

// One guild as the server sends it; the player's own is AccountData.Guild. A reply's missing field keeps the
// default below. A guild record without a guild has no _id (none or empty): the creation request sends the record
// whole and leaves the id out, for the server to give.
class GuildData {
public:
    static constexpr const char* IDKey = "_id";
    static constexpr const char* GuildNameKey = "GuildName";
    static constexpr const char* GuildBossPointKey = "BPoint";
    static constexpr const char* GuildPointKey = "Point";
    static constexpr const char* LeaderNameKey = "LeaderName";
    static constexpr const char* LeaderKey = "Leader";
    static constexpr const char* ExamineTypeKey = "ExamineType";
    // Capacity of a guild whose level has no table row.
    static constexpr int DefaultMemberCount = 30;
    static constexpr int DefaultSkillSlots = 4;

    // The join policy.
    enum class eExamineType { NeedCheck = 0, AutoAllow = 1, NotAllow = 2 };
    // The guild operations a member may be allowed.
    enum class eOperating {
        AddMember = 0,
        Kick = 1,
        Refuse = 2,
        OpenGuildBoss = 3,
        Promote = 4,
        ChangeGuildInfo = 5,
        GuildLevelUP = 6,
        GuildSkillLevelUp = 7,
        ChangeExamine = 8,
    };

    GuildData() { InitSkill(); }

    std::optional<std::string> _id;
    std::string GuildName;
    std::string LeaderName;
    std::string Leader;
    std::string ViceLeader;
    int ExamineType = 0;
    std::string Description;
    std::string Announce;
    // Sign, frame and background sprite names joined by '-' (a sign alone or a sign and frame also read).
    std::string Icon;
    int Point = 0;
    int BPoint = 126000;
    int Level = 1;
    bool IsSystemGuild = false;
    int Count = 1;
    // The guild's level of each skill by GuildStaticData::SkillType; a skill past the end is at level 0.
    std::vector<int> Skills;

    // An empty role (no vice leader) is nobody's.
    bool IsLeader(const std::string& accountId) const { return !Leader.empty() && accountId == Leader; }
    bool IsViceLeader(const std::string& accountId) const { return !ViceLeader.empty() && accountId == ViceLeader; }
    bool IsLeaders(const std::string& accountId) const { return IsLeader(accountId) || IsViceLeader(accountId); }
    // The leader and the vice leader may do every operation, nobody else any.
    bool PermissionCheck(const std::string& accountId, eOperating) const { return IsLeaders(accountId); }

    std::shared_ptr<Game::GuildStaticData> GuildStaticData() const;
    // Enough points for the level's cost and a next level exists; false without the level's row.
    bool CanLevelup() const;
    int MemberMaxCount() const;
    bool IsFull() const { return Count >= MemberMaxCount(); }
    // True without the level's row.
    bool IsMemberFull() const;

    // The guild's level of a skill (0 for a skill it holds no level of).
    int SkillLevel(Game::GuildStaticData::SkillType type) const;
    // The skill's value at the guild's level of it; 1 for a type outside the skill list.
    float GetSkillValue(Game::GuildStaticData::SkillType type) const;
    // The value at the next level when that level has a row, else 1.
    float GetNextSkillValue(Game::GuildStaticData::SkillType type) const;
    // A money price with the shop discount applied (floored); a price in another item unchanged.
    int GetShopMoney(const std::string& priceItemId, int price) const;
    void InitSkill() { Skills.assign(DefaultSkillSlots, 0); }
};

ENG_RECORD_DECLARE(GuildData)

} // namespace Game
