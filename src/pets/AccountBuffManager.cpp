/*
 * Answers what the active pet fates add to the account, one value per question. The accessors hand
 * a member pointer to one shared helper, which takes that column from the fate data's summed
 * abilities. This class keeps no result of its own, so a caller sees the fate data it passes in,
 * and null is allowed. Only the head touch count adds something from outside the fates.
 */
#include "pets/AccountBuffManager.h"

#include "content/PublicVariableStaticData.h"
#include "pets/data/PetFateData.h"

namespace Game {

namespace {
// One column of the summed abilities.
template <class T> T Summed(const PetFateData* data, T PetFateSkillStaticData::*column) {
    // The member pointer decides T, so whole number, fraction and text columns share this line;
    // T() is then 0, 0.0 or an empty string.
    return data ? data->GetAllAbiltiy().*column : T();
}
} // namespace

// Null data still leaves the constant: with a constant of 3, a summed ResetTouch of 2 gives 5 and
// null gives 3.
int AccountBuffManager::PetTouchHeadResetTimes(const PetFateData* data) {
    return Summed(data, &PetFateSkillStaticData::ResetTouch) + PublicVariableStaticData::PetResetTimes();
}
// PetManager::ApplyUpgrade stores this value in the account's PetAddMaxEnergy once it has
// recomputed the fates.
int AccountBuffManager::PetAddMaxHP(const PetFateData* data) {
    return Summed(data, &PetFateSkillStaticData::EnergyMax);
}
float AccountBuffManager::UpgradeEquipMoneyReduce(const PetFateData* data) {
    return Summed(data, &PetFateSkillStaticData::UpgradeEquipMoney);
}
float AccountBuffManager::UpgradeRuneMoneyReduce(const PetFateData* data) {
    return Summed(data, &PetFateSkillStaticData::UpgradeRuneMoney);
}
float AccountBuffManager::DispatchTimeReduce(const PetFateData* data) {
    return Summed(data, &PetFateSkillStaticData::DispatchTime);
}
std::string AccountBuffManager::DispatchExtraDrop(const PetFateData* data) {
    return Summed(data, &PetFateSkillStaticData::DispatchExtraDrop);
}
int AccountBuffManager::DispatchReward(const PetFateData* data) {
    return Summed(data, &PetFateSkillStaticData::DispatchReward);
}
float AccountBuffManager::DispatchRate(const PetFateData* data) {
    return Summed(data, &PetFateSkillStaticData::DispatchRate);
}
float AccountBuffManager::DispatchRate_Dark(const PetFateData* data) {
    return Summed(data, &PetFateSkillStaticData::DispatchRate_Dark);
}
float AccountBuffManager::DispatchRate_Light(const PetFateData* data) {
    return Summed(data, &PetFateSkillStaticData::DispatchRate_Light);
}
float AccountBuffManager::DispatchRate_Wind(const PetFateData* data) {
    return Summed(data, &PetFateSkillStaticData::DispatchRate_Wind);
}
float AccountBuffManager::DispatchRate_Fire(const PetFateData* data) {
    return Summed(data, &PetFateSkillStaticData::DispatchRate_Fire);
}
float AccountBuffManager::DispatchRate_Ice(const PetFateData* data) {
    return Summed(data, &PetFateSkillStaticData::DispatchRate_Ice);
}
float AccountBuffManager::DispatchRate_Tunder(const PetFateData* data) {
    return Summed(data, &PetFateSkillStaticData::DispatchRate_Thunder);
}

} // namespace Game
