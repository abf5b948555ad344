#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AccountInfo;
class ActivityData;
class ActivityUnlimitedTowerData;
class ClassStarData;
class FriendData;
class GuildAccountInfo;
class GuildActivityQuestSkillData;
class GuildBossContainer;
class GuildCheckinData;
class GuildData;
class ItemData;
class ItemHelper;
class LevelEventStaticData;
class NewQuestReward;
class NewStoreProduct;
class NewStoreProducts;
class NewStoreReset;
class NewStoreStaticData;
class NewStoreSummonData;
class NewStoreSummonSpecialData;
class NewStoreSummonSpecialLoopAndOnlySetting;
class QuestProgress;
class RoleData;
class SceneData;
class SceneStaticData;
class SkillDataList;
class StarInfo;
class TeachingData;
class TeamData;
class UnlimitedTowerData;
class UnlimitedTowerFirstKillData;

// The client's copy of the player's whole account, mapped from the login reply by field name; replaced whole by
// each login reply and changed in place by feature replies between logins. Other players' accounts use it too.
// Not copyable: its item helper reads its own item list.
class AccountData {
public:
    AccountData();
    ~AccountData();
    AccountData(const AccountData&) = delete;
    AccountData& operator=(const AccountData&) = delete;

    std::shared_ptr<AccountInfo> Info;
    std::shared_ptr<GuildData> Guild;
    std::shared_ptr<Game::GuildCheckinData> GuildCheckinData;
    std::shared_ptr<Game::GuildAccountInfo> GuildAccountInfo;
    std::shared_ptr<Game::StarInfo> StarInfo;
    std::shared_ptr<Game::GuildActivityQuestSkillData> GuildActivityQuestSkillData;
    std::shared_ptr<Game::GuildBossContainer> GuildBossContainer;
    std::map<std::string, std::shared_ptr<RoleData>> RoleMap;
    std::shared_ptr<TeamData> Team;
    std::vector<std::shared_ptr<ActivityData>> ActivityDatas;
    std::vector<std::shared_ptr<ItemData>> Items;
    std::shared_ptr<SkillDataList> Skills;
    std::vector<std::shared_ptr<SceneData>> Scenes;
    std::vector<std::shared_ptr<ClassStarData>> ClassStarList;
    std::shared_ptr<Game::NewQuestReward> NewQuestReward;
    std::shared_ptr<Game::QuestProgress> QuestProgress;
    std::shared_ptr<Game::TeachingData> TeachingData;
    std::string VersionControlInfo;
    std::shared_ptr<NewStoreProducts> StoreProducts;
    std::vector<std::shared_ptr<NewStoreSummonData>> StoreSummonList;
    std::shared_ptr<NewStoreSummonSpecialLoopAndOnlySetting> StoreSpecialLoopAndOnlySetting;
    std::vector<std::shared_ptr<NewStoreSummonSpecialData>> StoreSummonSpecialList;
    std::vector<std::shared_ptr<FriendData>> Friends;
    std::shared_ptr<Game::UnlimitedTowerData> UnlimitedTowerData;
    std::shared_ptr<Game::ActivityUnlimitedTowerData> ActivityUnlimitedTowerData;
    std::vector<std::shared_ptr<UnlimitedTowerFirstKillData>> UnlimitedTowerFirstKillList;
    int ItemNextUID = 1;

    // Local queries over Items; never sent or received.
    Game::ItemHelper& ItemHelper() { return *itemHelper_; }

    const std::string& ID() const;
    std::shared_ptr<LevelEventStaticData> LastLevel() const;
    std::shared_ptr<LevelEventStaticData> NowLevel() const;
    std::shared_ptr<LevelEventStaticData> NextLevel(std::string_view versionInfo) const;

    // ---- roles ----
    std::vector<std::string> RoleIDs() const;
    const std::map<std::string, std::vector<std::string>>& TeamMap() const;
    std::shared_ptr<RoleData> GetRoleDataByID(const std::string& roleId) const;
    int GetRoleIndex(const std::string& roleId) const;
    // Stored under the id of the role's character row; a role without a row is ignored (logged).
    void AddRole(const std::shared_ptr<RoleData>& role);
    void SetRoles(const std::vector<std::shared_ptr<RoleData>>& roles);
    // The sum of every owned role's fight value, each role's attributes recomputed first.
    float GetAccountTotalFightValue() const;
    // The best role's fight value; raises Info.FightValue to it, never lowers it; returns Info.FightValue.
    int GetAccountMaxFightValue();
    float GetFightValue(const std::string& characterId) const;

    // ---- items ----
    // Items of stack limit 1 are appended; others raise the count of the first owned item of the same id.
    void MergeItems(const std::vector<std::shared_ptr<ItemData>>& items);
    void RemoveNotAboutFightValueItems();
    // The item's upgrade money cost, lowered by the guild's upgrade-cost skill when in a guild.
    int GetUpgradeMoneyCost(const ItemData& item) const;
    // The next local unique id as decimal text; the counter then grows.
    std::string GetNextItemUID();

    // ---- scenes ----
    std::shared_ptr<ClassStarData> GetClassStarRecord(const std::string& classId, int sceneType) const;
    void ClassStarGetStepReward(const std::string& classId, int sceneType, int step);
    std::shared_ptr<SceneData> GetSceneData(const std::string& sceneId) const;
    bool CheckScenePass(const std::string& sceneId) const;
    // The energy an entry of the scene costs: its row's energy for this account's record of it, one player.
    int GetSceneEnergy(const SceneStaticData& scene) const;
    // Story (4) and normal (1) open each other.
    bool CheckSceneOpen(const std::string& classId, int sceneType) const;
    bool IsAdventureClassScenePass(const std::string& classId) const;
    // The numerically highest recorded scene id of the type (1 also takes 4) whose switches are on; ids that
    // are not numbers are skipped. Empty when none.
    std::string GetLastPassSceneID(int sceneType) const;

    // ---- stores ----
    std::shared_ptr<NewStoreProduct> GetStoreProduct(const std::string& storeId) const;
    void UpdateStoreProduct(const std::shared_ptr<NewStoreProduct>& product);
    int GetStorePrice(const NewStoreStaticData& row) const;
    std::shared_ptr<NewStoreSummonSpecialData> GetStoreSummonSpecialData(const std::string& storeId,
                                                                         int buyCount) const;
    std::shared_ptr<NewStoreReset> GetStoreResetData(int storeType) const;
    const std::vector<std::shared_ptr<NewStoreSummonData>>& GetStoreSummonList();
    std::optional<std::vector<std::string>> StoreSpecialLoopList() const;
    std::optional<std::vector<std::string>> StoreSpecialOnlyList() const;

private:
    std::unique_ptr<Game::ItemHelper> itemHelper_;
};

ENG_RECORD_DECLARE(AccountData)

} // namespace Game
