#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "character/data/AttributeStaticData.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ActivityStaticData;
class EnergyCostStaticData;
class SceneData;
class VersionControlManager;

// A row of the scene table ("StaticData/SCENE"): every place the player can fight. Its scene type selects the
// game mode everywhere in the client. The static members are the table: filled once at start-up by the table
// registry, read on the main thread afterwards. List-valued columns hold "-"-separated items.
class SceneStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/SCENE";

    enum class eType {
        None = 0,
        Normal = 1,
        Elite = 2,
        Purgatory = 3,
        Story = 4,
        CoopBattle = 5,
        KingFight = 6,
        PetStory = 7,
        Newbie = 8,
        SkillTest = 9,
        Trial = 10,
        GuildBoss = 11,
        UnlimitedTower = 12,
        WorldBoss = 13,
        AIPVP = 14,
        PVP1V1 = 15,
        Expedition = 16,
        Abyss = 17,
        ActivityTower = 18,
        SideStoryNormal = 101,
        SideStoryElite = 102,
        SideStoryPurgatory = 103
    };
    // The element numbers of BossType.
    enum class BossAtrType { All = 0, Light = 9, Dark = 10, Fire = 11, Ice = 12, Thunder = 13, Wind = 14, Guild = 15 };

    // Values of IsAllCharacter.
    static constexpr int NoAllAI = 0;
    static constexpr int InitAllAIWhenStart = 1;
    static constexpr int InitAllAIWhenFinalWave = 2;
    static constexpr const char* ZeroBonusIconPath = "UI/ActivityImage/Summon_P000_Bonus000";
    static constexpr const char* HundredBonusIconPath = "UI/ActivityImage/Summon_P000_Atk100";
    static constexpr const char* TwoHundredBonusIconPath = "UI/ActivityImage/Summon_P000_Atk200";

    // ---- columns, in table order ----
    std::string ID = "0";
    // Chapter id; the floor number of tower and trial floors.
    std::string ClassID = "0";
    std::string GroupID = "0";
    std::string Name;
    std::string Description;
    std::string BossPicture;
    std::string BgPicture;
    int MinFightValue = 0;
    int FightValue = 0;
    int PeopleCan = 0;
    // The engine scene of the stage and its fixed level design (else one of RandomLevelDesigns).
    std::string LevelName;
    std::string LevelDesign;
    std::string RandomLevelDesigns;
    // The scene type number as text (a "0" cell keeps "1").
    std::string SceneType = "1";
    std::string BossID;
    std::int64_t BossHP = 0;
    float LimitTime = 180;
    bool CanAutoFight = false;
    int IsAllCharacter = NoAllAI;
    int GuildPoint = 0;
    int BOSSIcon = 0;
    std::string BossType;
    std::string RecommendRole;
    bool DefaultOpen = false;
    // The energy-cost row group charged; 0 or less: free.
    int Energy = 0;
    int PetLoveGained = 0;
    int HeroExpGained = 0;
    std::string PassCardDrop;
    bool CanPassCard = false;
    bool CanUseDoubleItem = false;
    bool CanContinue = true;
    int MinLevel = 1;
    int MaxLevel = 1;
    bool CanReStart = false;
    std::string NextID;
    std::string FirstPassDropID;
    std::string ProtectionItem;
    std::string ProtectionSetting;
    std::string OneStarDropID;
    std::string TwoStarDropID;
    std::string ThreeStarDropID;
    int ReviveCost = 0;
    int ReviveCount = 0;
    std::string DropID;
    std::string NoCountDrop;
    // Entries allowed per day; 0 or less: unlimited.
    int PassLimit = 0;
    std::string ResetCost;
    std::string RoleOpenID;
    std::string DisableRoleID;
    std::string PetID;
    int PetLevel = 0;
    // The activity row the stage belongs to; empty for the adventure map.
    std::string Activity;
    bool ShowSkillList = false;
    std::string EndGameUIText;
    // Feature switches that must all be on.
    std::string VERSION_SWITCH;
    std::string ActivityATK1;
    std::string ActivityATK1Tag;
    std::string ActivityATK2;
    std::string ActivityATK2Tag;
    std::string WeaponATK;
    std::string WeaponATKTag;
    std::string ActivityBouns200;
    std::string ActivityBouns100;

    // ---- per-row values ----
    eType Type() const;
    const std::vector<std::string>& VersionList() const;
    int Layer() const { return IntClassID(); }
    int IntClassID() const;
    int IntID() const;
    int IntGroupID() const;
    std::string SceneName() const;
    std::string SceneDesc() const;
    std::shared_ptr<Game::ActivityStaticData> ActivityStaticData() const;
    std::vector<std::string> GetRandomLevelDesigns() const;
    // LevelDesign when set, else one of RandomLevelDesigns drawn uniformly, else empty.
    std::string RandomLevelDesign() const;
    // The boss elements; an empty BossType of a scene that is not a story becomes "8" in the row first.
    const std::vector<AttributeStaticData::Element>& BossTypeList();
    std::string RecommendLevel() const;
    // At least one item: an empty NextID gives one empty id.
    std::vector<std::string> NextIDs() const;
    const std::vector<std::string>& FirstPassDropIDs() const;
    const std::vector<std::string>& DropIDs() const;
    const std::vector<std::string>& ProtectionSettingList() const;
    std::vector<std::string> RoleOpenIDs() const;
    bool CreateRole() const { return !RoleOpenID.empty(); }
    std::vector<std::string> DisableRoleIDs() const;
    // The "-" items of the tag and bonus columns; none for an empty column.
    std::optional<std::vector<std::string>> ActivityATK1TagList() const;
    std::optional<std::vector<std::string>> ActivityATK2TagList() const;
    std::optional<std::vector<std::string>> ActivityBouns200List() const;
    std::optional<std::vector<std::string>> ActivityBouns100List() const;
    // The bonus picture of a role with these tags.
    std::string CheckTags(std::string_view inRoleTags) const;
    int EndGameEnergy() const;
    int CreateRoomEnergy() const;
    // The prices of the daily pass resets ("10-20-40"); items that are not numbers are logged and left out.
    std::vector<int> ResetPrices() const;
    // The energy the next entry costs given the scene record (none: the first entry).
    int GetEnergy(const SceneData* theSceneData, int inPlayerCount) const;
    static int GetEnergy(int inID, int inTimes, int inPlayerCount);
    // The cost row of the next entry; none when the stage is free or its group has no rows.
    std::shared_ptr<EnergyCostStaticData> GetCost(const SceneData* theSceneData) const;
    int PlayerCount() const;
    // One rolled reward line for a star count of 1 to 3: (item id, count); (none, 0) otherwise or on no roll.
    std::pair<std::optional<std::string>, int> GetStarItem(int inStar, std::string_view inVersionInfo) const;
    std::string LogTypeName() const;

    // ---- predicates by type ----
    bool IsNormalBattle() const;
    bool IsAdventure() const;
    bool IsStory() const;
    bool CanUseFriend() const;
    bool CanBattlePause() const { return Type() != eType::Newbie; }
    bool IsFristScene() const { return Type() == eType::Newbie; }
    bool IsTestSkill() const { return Type() == eType::SkillTest; }
    bool IsTimeUpFail() const { return Type() != eType::KingFight; }
    bool IsKingPVP() const { return Type() == eType::KingFight; }
    bool IsAIPVP() const { return Type() == eType::AIPVP; }
    bool IsPVP1V1() const { return Type() == eType::PVP1V1; }
    bool IsNormalPVE() const { return Type() == eType::CoopBattle; }
    bool IsWorldBoss() const { return Type() == eType::WorldBoss; }
    bool IsRoleHPSaveScene() const { return Type() == eType::Expedition || Type() == eType::Abyss; }

    // ---- predicates by column ----
    bool IsAllAIWhenStart() const { return IsAllCharacter == InitAllAIWhenStart; }
    bool IsAllAIWhenFinalWave() const { return IsAllCharacter == InitAllAIWhenFinalWave; }
    bool IsBossBattle() const { return BOSSIcon == 1; }
    bool IsBossLight() const { return BossType == "9"; }
    bool IsBossDark() const { return BossType == "10"; }
    bool IsBossFire() const { return BossType == "11"; }
    bool IsBossIce() const { return BossType == "12"; }
    bool IsBossThunder() const { return BossType == "13"; }
    bool IsBossWind() const { return BossType == "14"; }
    bool RecommendBoy() const { return RecommendRole == "3"; }
    bool RecommendGirl() const { return RecommendRole == "4"; }
    bool RecommendLook() const { return RecommendRole == "5"; }
    bool RecommendQuillon() const { return RecommendRole == "6"; }
    bool IsNoChangeHelper() const { return ID == "2" || ID == "3"; }
    bool CanRevive() const { return ReviveCost > 0; }
    bool CanPass3Time() const { return CanPassCard && (PassLimit <= 0 || PassLimit >= 3); }
    bool CanPass10Time() const { return CanPassCard && (PassLimit <= 0 || PassLimit >= 10); }

    // ---- predicates by activity (false without an activity row) ----
    bool IsPVE() const;
    bool IsAbyss() const;
    bool IsGuildBoss() const;
    bool IsPVEBoss() const;
    bool CanNextStage() const;

    // ---- the table ----
    // Fills the table; returns at once when it holds rows and IsFouce is false. A forced fill resets the fixed
    // scenes and the cached newcomer and skill-test rows too, so that no row of the old text survives.
    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    static void Clear();
    // The row of the id; none for an empty or unknown id, and, with a manager, unless its switches are on.
    static std::shared_ptr<SceneStaticData> GetStaticData(std::string_view inID,
                                                          const VersionControlManager* inVersionManager = nullptr);
    static std::vector<std::shared_ptr<SceneStaticData>> GetStaticDataByType(std::span<const eType> inTypes,
                                                                             std::string_view inVersionInfo);
    static std::vector<std::shared_ptr<SceneStaticData>> GetStaticDataByType(eType inType,
                                                                             std::string_view inVersionInfo);
    // The chapter's active rows of the type with no activity; Normal takes the Story rows too.
    static std::vector<std::shared_ptr<SceneStaticData>>
    GetStaticDataByClassID(std::string_view inClassID, eType inType, std::string_view inVersionInfo);
    static int GetClassTotalStar(std::string_view inClassID, eType inType, std::string_view inVersionInfo);
    // Sorted by MinLevel (stable); every row of the activity when the version info is empty.
    static std::vector<std::shared_ptr<SceneStaticData>> GetStaticDataByActivity(std::string_view inActivity,
                                                                                 std::string_view inVersionInfo);
    static std::vector<std::string> GetClassIDList(eType inType, std::string_view inVersionInfo);
    static std::shared_ptr<SceneStaticData> S1_0_StaticData();
    static std::shared_ptr<SceneStaticData> TestSkillStaticData();
    static std::vector<std::shared_ptr<SceneStaticData>> GetUnlimitedTowerDataList(std::string_view inVersionInfo);
    static std::vector<std::shared_ptr<SceneStaticData>>
    GetActivityUnlimitedTowerDataList(std::string_view inVersionInfo);
    static std::vector<std::string> GetStageIDsByActivity(std::string_view inActivity);
    static std::vector<std::string> GetPVESceneIDs(std::string_view inGroup);
    static std::vector<std::string> GetDayTrialSceneIDs(std::string_view inGroup, int inLayer);
    static std::vector<std::shared_ptr<SceneStaticData>> GetDefaultOpenList();
    static std::vector<std::shared_ptr<SceneStaticData>> GetStaticDataByPetID(std::string_view inPetID);
    // The matching ids with the MinLevel of the last of them (0 without one) in front, as text.
    static std::vector<std::string> GetStageListByActivity(std::span<const std::string> inActivityID,
                                                           std::string_view inClassID);
    static std::set<std::string> GetTagSet(std::string_view inTags);
    static AttributeStaticData::Element GetType(std::string_view TYPE);
    // Whether the row is active under the version info.
    static bool IsActive(const SceneStaticData& row, std::string_view inVersionInfo);

    // The fixed scenes of the king fight, the stored-team fight and the one-against-one rooms (the last row of
    // type 6, 14 and 15).
    static inline std::shared_ptr<SceneStaticData> PVPSceneStaticData;
    static inline std::shared_ptr<SceneStaticData> AIPVPSceneStaticData;
    static inline std::shared_ptr<SceneStaticData> PVP1V1SceneStaticData;

    // Every row, in table order.
    static const std::vector<std::shared_ptr<SceneStaticData>>& Rows();

private:
    mutable std::optional<std::vector<std::string>> versionList_;
    std::optional<std::vector<AttributeStaticData::Element>> bossTypes_;
    mutable std::optional<std::vector<std::string>> firstPassDropIds_;
    mutable std::optional<std::vector<std::string>> dropIds_;
    mutable std::optional<std::vector<std::string>> protectionSettings_;
};

ENG_RECORD_DECLARE(SceneStaticData)

} // namespace Game
