#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Game {

class AccountManager;
class BattlePassData;
class BattlePassRewardTable;
class NewQuestReward;
class QuestData;

// The quest manager: the local progress hook, the account's quest list, the new-account reward record and the
// battle-pass records. The least form the account root builds: quest rules and screens land with the quests
// subsystem.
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
        HeroDrink = 86,
        PetEat = 87,
        EquipAddExpItemCount = 89,
        GemUpgradeTimes = 101,
        ItemExchange = 102,
        RoleLevel = 103,
        RoleStar = 104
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
    static constexpr const char* QueryAllQuestRoute = "QuestHandler.QueryAllQuest";
    static constexpr const char* GetNewQuestRewardGetDataRoute = "QuestHandler.GetNewQuestRewardGetData";
    static constexpr const char* QueryBattlePassRewardTableRoute = "BattlePassHandler.QueryBattlePassRewardTable";

    // "QuestHandler.QueryAllQuest" with the account id: a reply rebuilds Quests. Calls back on success and on
    // failure alike.
    void QueryAllQuest(std::function<void()> inCallback);
    // "QuestHandler.GetNewQuestRewardGetData": the callback gets which new-account rewards were taken, or null on
    // an error.
    void GetNewQuestRewardGetData(std::function<void(std::shared_ptr<Game::NewQuestReward>)> inCallback);
    // "BattlePassHandler.QuerryBattlePassData": the reply replaces BattlePassData; calls back on any reply.
    void QuerryBattlePassData(std::function<void()> callback = {});
    // "BattlePassHandler.QueryBattlePassRewardTable" (always sent): a reply replaces BattlePassTable; calls back on
    // any reply.
    void QueryBattlePassRewardTable(std::function<void()> callback = {});
    // "BattlePassHandler.QuerryBattlePassBuyRecord": the reply replaces the month record; calls back on any reply.
    void QuerryBattlePassBuyRecord(std::function<void()> callback = {});

    AccountManager& Account;
    std::vector<std::shared_ptr<nlohmann::ordered_json>> QuestList;
    // The account's quests as the last QueryAllQuest reply gave them.
    std::vector<std::shared_ptr<QuestData>> Quests;
    // The month's battle-pass tiers; an empty table (month 1, no tiers) until the first reply.
    std::shared_ptr<Game::BattlePassRewardTable> BattlePassTable;
    std::shared_ptr<Game::BattlePassData> BattlePassData;
    std::shared_ptr<nlohmann::ordered_json> BattlePassBuyRecord;
    std::vector<ProgressReport> ProgressLog;
};

} // namespace Game
