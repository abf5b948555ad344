#pragma once

#include <string>

namespace Game {

class AccountManager;
class PetFateData;

// The account bonuses of the active pet fates. Each accessor sums the fate data's abilities afresh; no data gives 0
// (or empty text).
class AccountBuffManager {
public:
    explicit AccountBuffManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    AccountBuffManager(const AccountBuffManager&) = delete;
    AccountBuffManager& operator=(const AccountBuffManager&) = delete;

    // ResetTouch summed plus the PetResetTimes constant.
    static int PetTouchHeadResetTimes(const PetFateData* data);
    // The pet bonus to the account's maximum energy: EnergyMax summed.
    static int PetAddMaxHP(const PetFateData* data);
    static float UpgradeEquipMoneyReduce(const PetFateData* data);
    static float UpgradeRuneMoneyReduce(const PetFateData* data);
    static float DispatchTimeReduce(const PetFateData* data);
    static std::string DispatchExtraDrop(const PetFateData* data);
    static int DispatchReward(const PetFateData* data);
    static float DispatchRate(const PetFateData* data);
    static float DispatchRate_Dark(const PetFateData* data);
    static float DispatchRate_Light(const PetFateData* data);
    static float DispatchRate_Wind(const PetFateData* data);
    static float DispatchRate_Fire(const PetFateData* data);
    static float DispatchRate_Ice(const PetFateData* data);
    static float DispatchRate_Tunder(const PetFateData* data);

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
