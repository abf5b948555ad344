#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "pets/data/DashList.h"

namespace Game {

// A fate of a pet ("StaticData/PetFate"): the partner pets that must be owned at a class (and awakened, when
// asked) for the fate's skill row to count for the account.
class PetFateStaticData {
public:
    std::string FateID;
    std::string FateName;
    std::string FateInfo;
    std::string PetID;
    std::string PartnerID;
    int Class = 0;
    bool Awakening = false;
    std::string FateSkill;
    std::string SkillStatus;

    using RowList = std::vector<std::shared_ptr<PetFateStaticData>>;

    static void InitStaticData(std::string_view text, bool force);
    static std::shared_ptr<PetFateStaticData> GetPetFateStaticData(const std::string& fateId);
    // The pet's fate rows in table order (the index's own list), or null when it has none.
    static const RowList* GetPetFateStaticDataListByPetID(const std::string& petId);

    // PartnerID split on "-", empty pieces kept; a new list every call.
    std::vector<std::string> PartnerIDs() const { return partnerIds_.Parts(PartnerID); }

private:
    DashList partnerIds_;
};
ENG_RECORD_DECLARE(PetFateStaticData)

// The account abilities of a fate ("StaticData/PetFateSkill"). Rows add up column by column; the extra drops
// are joined with "-".
class PetFateSkillStaticData {
public:
    std::string ID;
    int ResetTouch = 0;
    int ActivityCount = 0;
    int BuyEnergyCount = 0;
    int EnergyMax = 0;
    float StageGoldRate = 0;
    float UpgradeEquipMoney = 0;
    float UpgradeRuneMoney = 0;
    int EveryDayQuestCount = 0;
    float DispatchTime = 0;
    std::string DispatchExtraDrop;
    int DispatchReward = 0;
    float DispatchRate = 0;
    float DispatchRate_Dark = 0;
    float DispatchRate_Light = 0;
    float DispatchRate_Wind = 0;
    float DispatchRate_Fire = 0;
    float DispatchRate_Ice = 0;
    float DispatchRate_Thunder = 0;
    float DispatchRate_Physical = 0;

    static void InitStaticData(std::string_view text, bool force);
    static std::shared_ptr<PetFateSkillStaticData> GetPetFateSkillData(const std::string& id);

    // A new row with an empty ID: every number summed, DispatchExtraDrop as a's, "-", b's.
    friend PetFateSkillStaticData operator+(const PetFateSkillStaticData& a, const PetFateSkillStaticData& b);
};
ENG_RECORD_DECLARE(PetFateSkillStaticData)

} // namespace Game
