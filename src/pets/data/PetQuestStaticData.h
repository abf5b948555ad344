#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "pets/data/DashList.h"

namespace Game {

enum class ePetQuestType { Filling = 0, EveryDay = 1, Activity = 2 };

// A dispatch quest ("StaticData/PetQuest"). A repeated quest id keeps the first row and is logged.
class PetQuestStaticData {
public:
    std::string ID;
    int SortValue = 0;
    int Type = 0;
    float Weight = 1;
    std::string Group;
    int Level = 0;
    std::string Conditions;
    int NeedPetCount = 1;
    int Limit_Low = 0;
    int Limit_High = 999;
    std::string Title;
    std::string Info;
    std::string Icon;
    int CostMins = 0;
    int CDHours = 0;
    std::string Drop_Normal;
    std::string Drop_Big;
    int PetFeel_Normal = 0;
    int PetFeel_Big = 0;
    std::string VersionControl;

    static void InitStaticData(std::string_view text, bool force);
    static std::shared_ptr<PetQuestStaticData> GetPetQuestStaticData(const std::string& questId);
    // The rows of each non-empty group of a "-" list, in order (activity quests are in no group).
    static std::vector<std::shared_ptr<PetQuestStaticData>> GetPetQuestStaticDataList(const std::string& groups);
    // Every activity quest, in table order.
    static std::vector<std::shared_ptr<PetQuestStaticData>> GetAllActivityQuest();

    std::vector<std::string> ConditionList() const { return conditions_.Parts(Conditions); }
    std::string QuestName() const;
    std::string IconFullName() const { return "Icon/" + Icon; }

private:
    DashList conditions_;
};
ENG_RECORD_DECLARE(PetQuestStaticData)

// What a pet brings to dispatch ("StaticData/PetQuestAbility"), by pet id; a repeated pet id keeps the first row.
class PetQuestAbilityStaticData {
public:
    std::string PetID;
    std::string Ability;
    std::string QuestGroup;
    std::string ComplateRateRefrence;

    static void InitStaticData(std::string_view text, bool force);
    static std::shared_ptr<PetQuestAbilityStaticData> GetStaticData(const std::string& petId);

    std::vector<std::string> AbilityList() const { return abilities_.Parts(Ability); }

private:
    DashList abilities_;
};
ENG_RECORD_DECLARE(PetQuestAbilityStaticData)

enum class ePetQuestConditionType {
    NeedLight = 1,
    NeedDark = 2,
    NeedWind = 3,
    NeedFire = 4,
    NeedIce = 5,
    NeedThunder = 6,
    NeedPhysical = 7,
    PetUnique = 10,
    PetFeeLevel = 11,
    PetFeeLevel_Single = 12,
};

// A condition a quest can set ("StaticData/PetQuestCondition"); a repeated id keeps the first row.
class PetQuestConditionStaticData {
public:
    std::string ConditionID;
    float ComplateRate = 0;
    int Type = 0;
    float Value = 0;
    float Value2 = 0;
    std::string Info;

    static void InitStaticData(std::string_view text, bool force);
    static std::shared_ptr<PetQuestConditionStaticData> GetStaticData(const std::string& conditionId);
};
ENG_RECORD_DECLARE(PetQuestConditionStaticData)

// A pet's base dispatch success rate by level ("StaticData/PetQuestRateRefrence"); several rows share an id.
class PetQuestRateRefrenceStaticData {
public:
    std::string ID;
    int Level = 0;
    float ComplateRate = 0;

    static void InitStaticData(std::string_view text, bool force);
    // The first row of the id with that level, or null.
    static std::shared_ptr<PetQuestRateRefrenceStaticData> GetStaticData(const std::string& rateId, int level);
};
ENG_RECORD_DECLARE(PetQuestRateRefrenceStaticData)

} // namespace Game
