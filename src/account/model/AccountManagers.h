#pragma once

// The account root's feature managers in their construction order, as one list. GC_ACCOUNT_MANAGERS(X) expands
// X(member, type, getter) for each: the root's member name, the manager's class in Game, and GETTER when the client
// object offers a getter of that name for it (else NOGETTER). The account root's members, its build order and the
// client object's getters all come from this list, so they cannot drift apart.
#define GC_ACCOUNT_MANAGERS(X)                                                                                         \
    X(RoleManager, RoleManager, GETTER)                                                                                \
    X(SkillManager, SkillManager, GETTER)                                                                              \
    X(ItemManager, ItemManager, GETTER)                                                                                \
    X(StageManager, StageManager, GETTER)                                                                              \
    X(SetManager, EquipmentManager, GETTER)                                                                            \
    X(GuildManager, GuildManager, GETTER)                                                                              \
    X(GuildQuestManager, GuildQuestManager, NOGETTER)                                                                  \
    X(PetManager, PetManager, GETTER)                                                                                  \
    X(StoreManager, StoreManager, GETTER)                                                                              \
    X(CustomStoreManager, CustomStoreManager, GETTER)                                                                  \
    X(SerialNumberManager, SerialNumberManager, GETTER)                                                                \
    X(MailManager, MailManager, NOGETTER)                                                                              \
    X(QuestManager, QuestManager, NOGETTER)                                                                            \
    X(GmManager, GmManager, NOGETTER)                                                                                  \
    X(ActivityManager, ActivityManager, NOGETTER)                                                                      \
    X(MatchRoomManager, MatchRoomManager, NOGETTER)                                                                    \
    X(PVP1V1Manager, PVP1V1Manager, NOGETTER)                                                                          \
    X(FriendManager, FriendManager, GETTER)                                                                            \
    X(SignInManager, SignInManager, NOGETTER)                                                                          \
    X(TeachingManager, TeachingManager, NOGETTER)                                                                      \
    X(SdkManager, SdkManager, GETTER)                                                                                  \
    X(ChatManager, ChatManager, NOGETTER)                                                                              \
    X(MonthCardManager, MonthCardManager, NOGETTER)                                                                    \
    X(BusinessActivityManager, BusinessActivityManager, NOGETTER)                                                      \
    X(DoubleAddGoldManager, DoubleAddGoldManager, NOGETTER)                                                            \
    X(DoubleAddGoldAllLifeManager, DoubleAddGoldAllLifeManager, NOGETTER)                                              \
    X(FirstAddGoldManager, FirstAddGoldManager, NOGETTER)                                                              \
    X(LittleMaryManager, LittleMaryManager, NOGETTER)                                                                  \
    X(AddGoldRewardManager_A, AddGoldRewardManager_A, NOGETTER)                                                        \
    X(AddGoldRewardManager_B, AddGoldRewardManager_B, NOGETTER)                                                        \
    X(AddGoldRewardManager_C, AddGoldRewardManager_C, NOGETTER)                                                        \
    X(VersionControlManager, VersionControlManager, GETTER)                                                            \
    X(CostGoldRewardManager, CostGoldRewardManager, NOGETTER)                                                          \
    X(NewAccountCostGoldRewardManager, NewAccountCostGoldRewardManager, NOGETTER)                                      \
    X(GrowthPlanManager, GrowthPlanManager, NOGETTER)                                                                  \
    X(RankingManager, RankingManager, NOGETTER)                                                                        \
    X(OnlineRewardManager, OnlineRewardManager, NOGETTER)                                                              \
    X(GuildBossManager, GuildBossManager, NOGETTER)                                                                    \
    X(WorldBossManager, WorldBossManager, NOGETTER)                                                                    \
    X(UnlimitedTowerManager, UnlimitedTowerManager, GETTER)                                                            \
    X(RuneManager, RuneManager, NOGETTER)                                                                              \
    X(AddGoldRewardManager_Step, AddGoldRewardManager_Step, NOGETTER)                                                  \
    X(LuckyCatManager, LuckyCatManager, NOGETTER)                                                                      \
    X(NewAccountLuckyCatManager, NewAccountLuckyCatManager, NOGETTER)                                                  \
    X(AIPVPManager, AIPVPManager, NOGETTER)                                                                            \
    X(EquipManager, EquipManager, NOGETTER)                                                                            \
    X(PetQuestManager, PetQuestManager, NOGETTER)                                                                      \
    X(AccountBuffManager, AccountBuffManager, NOGETTER)                                                                \
    X(StarManager, StarManager, GETTER)                                                                                \
    X(PetSendEnergyManager, PetSendEnergyManager, NOGETTER)                                                            \
    X(SignIn_MonthManager, SignIn_MonthManager, NOGETTER)                                                              \
    X(CarnivalManager, CarnivalManager, NOGETTER)                                                                      \
    X(ExpeditionManager, ExpeditionManager, NOGETTER)                                                                  \
    X(PetFateManager, PetFateManager, NOGETTER)                                                                        \
    X(GemManager, GemManager, NOGETTER)                                                                                \
    X(AddGoldRankManager, AddGoldRankManager, NOGETTER)                                                                \
    X(AddGoldContinueManager, AddGoldContinueManager, NOGETTER)                                                        \
    X(BonusGiftManager, BonusGiftManager, NOGETTER)                                                                    \
    X(NewAccountBonusGiftManager, NewAccountBonusGiftManager, NOGETTER)                                                \
    X(BackpackManager, BackpackManager, NOGETTER)                                                                      \
    X(GuildActivityQuestManager, GuildActivityQuestManager, NOGETTER)                                                  \
    X(GuildActivitySkillManager, GuildActivitySkillManager, NOGETTER)                                                  \
    X(GuildWarManager, GuildWarManager, NOGETTER)                                                                      \
    X(AbyssManager, AbyssManager, NOGETTER)                                                                            \
    X(FriendFightHelpManager, FriendFightHelpManager, NOGETTER)                                                        \
    X(FBManager, FBManager, NOGETTER)                                                                                  \
    X(ItemExchangeManager, ItemExchangeManager, NOGETTER)                                                              \
    X(AdModManager, AdModManager, NOGETTER)                                                                            \
    X(BannerManager, BannerManager, NOGETTER)                                                                          \
    X(PushNotificationManager, PushNotificationManager, NOGETTER)                                                      \
    X(AnalysisManager, AnalysisManager, NOGETTER)

// Forward declarations of every manager class (inside namespace Game).
#define GC_ACCOUNT_MANAGER_DECLARE(member, type, getter) class type;
