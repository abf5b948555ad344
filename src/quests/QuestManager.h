#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Game {

class AccountManager;
class BattlePassData;

// The quest manager: the local progress hook and the battle-pass records. The least form the account root
// builds: quests and their screens land with the quests subsystem.
class QuestManager {
public:
    enum class QuestType {
        GetMoney = 1,
        CostMoney = 2,
        GetGold = 3,
        CostGold = 4,
        PVE_Boss_Kill = 7,
        StageCount_Easy = 11,
        StageCount_Normal = 12,
        StageCount_Hard = 13,
        StageAdditionItemCount = 14,
        CostEnergy = 15,
        PetTouchHead = 21,
        Stage_Count = 32,
        Activity_Count = 33,
        StageCount_All = 34,
        PVE_Count = 36,
        PVE_DmgRate = 46,
        PVE_Boss_Kill_ByCharacterID = 48,
        StageCount_Trial = 50,
        BossKillCount_Trial = 51,
        WorldBoss_JoinCount = 95,
        EquipAddClass = 29,
        RuneUpgradeLevel = 60,
        SkillUpgradeCount = 65,
        SkillUpgradeCount_Role = 66,
        PetQuestCount = 67,
        EquipAddExpCount = 70,
        RuneAddExpItemCount = 83,
        PetEat = 87,
        EquipAddExpItemCount = 89,
        GemUpgradeTimes = 101,
        ItemExchange = 102
    };
    struct ProgressReport {
        int type = 0;
        long long value = 0;
        long long value2 = 0;
    };

    explicit QuestManager(AccountManager& inAccountManager);
    ~QuestManager();
    QuestManager(const QuestManager&) = delete;
    QuestManager& operator=(const QuestManager&) = delete;

    // The local progress hook every feature calls after a local change. Kept in ProgressLog until the quest
    // rules land.
    void ProcessQuestProgress(QuestType type, long long value, long long value2 = 0);
    // "BattlePassHandler.QuerryBattlePassData": the reply replaces BattlePassData; calls back on any reply.
    void QuerryBattlePassData(std::function<void()> callback = {});
    // "BattlePassHandler.QuerryBattlePassBuyRecord": the reply replaces the month record; calls back on any reply.
    void QuerryBattlePassBuyRecord(std::function<void()> callback = {});

    AccountManager& Account;
    std::vector<std::shared_ptr<nlohmann::ordered_json>> QuestList;
    std::shared_ptr<nlohmann::ordered_json> BattlePassRewardTable;
    std::shared_ptr<Game::BattlePassData> BattlePassData;
    std::shared_ptr<nlohmann::ordered_json> BattlePassBuyRecord;
    std::vector<ProgressReport> ProgressLog;
};

} // namespace Game
