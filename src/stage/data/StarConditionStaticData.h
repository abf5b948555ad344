#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/StaticTable.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A star condition of a scene ("StaticData/StarCondition"): one row per star, keyed by scene and star number; a
// later row of the same scene and star replaces the earlier one in its place. The statistics
// (StageMissionControl::CheckCondition) judge a row by its FunctionKey, the name of an EFunctionType compared
// without regard to case.
class StarConditionStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/StarCondition";

    // The condition kinds; the table names them.
    enum class EFunctionType {
        PASS = 0,
        TIME = 1,
        HIT = 2,
        PlayerDead = 3,
        AIDead = 4,
        AllDead = 5,
        HPRate = 6,
        BattlePlayer = 7,
        BattlePlayerCount = 8,
        OnePlayerClear = 9,
        BattleAICount = 10,
        BattleAllCount = 11,
        BeHurt = 12,
        BeAttackTimes = 13,
        Elem = 14,
        NoElem = 15,
        AllElem = 16,
        AllNoElem = 17,
        NoAI = 18,
        AICount = 19,
        UseSkill = 20,
        SkillKill = 21,
        LastSkill = 22,
        DebuffOnEnemy = 23,
        NoTrapHit = 24,
        NotFound = 25,
        TimeKill = 26,
        TimeHurt = 27,
        BattlePet = 28,
        PetHurt = 29,
        PetSkillTimes = 30,
        PetNormalAttackTimes = 31,
        PetKillCount = 32,
        PetLastKill = 33,
        BreakObject = 34,
    };
    // The kind a key names, compared without regard to case; none for an unknown key.
    static std::optional<EFunctionType> FunctionTypeOf(std::string_view key);

    std::string SceneID;
    int Star = 0;
    std::string DescKey;
    std::string FunctionKey;
    float Value = 0;
    std::string StrValue;

    // The localized text of DescKey.
    std::string Desc() const;

    static void InitStaticData(std::string_view text, bool IsFouce);
    // The scene's rows in the order their star numbers first appear in the table.
    static std::vector<std::shared_ptr<StarConditionStaticData>> GetStaticData(const std::string& inSceneID);
    static std::shared_ptr<StarConditionStaticData> GetStaticData(const std::string& inSceneID, int inStar);
    // The row's description, or empty without such a row.
    static std::string GetConditionString(const std::string& inSceneID, int inStar);

private:
    static StaticTable<StarConditionStaticData>& Table();
};

ENG_RECORD_DECLARE(StarConditionStaticData)

} // namespace Game
