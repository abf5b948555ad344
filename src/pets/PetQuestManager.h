#pragma once

namespace Game {

class AccountManager;

// The pet dispatch quest manager. The least form the account root builds; its own subsystem fills it in.
class PetQuestManager {
public:
    // Quest levels whose Filling quests gain extra draw weight.
    static constexpr const char* WeightAdditionLevel_3 = "3";
    static constexpr const char* WeightAdditionLevel_4 = "4";
    static constexpr const char* WeightAdditionLevel_5 = "5";

    explicit PetQuestManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    PetQuestManager(const PetQuestManager&) = delete;
    PetQuestManager& operator=(const PetQuestManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
