#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "challenges/data/ExpeditionData.h"
#include "engine/reflect/Reflect.h"
#include "progression/data/SceneData.h"
#include "stage/data/EasyCharacterInfo.h"

namespace Game {

class AccountData;
class AccountInfo;
class ActivityUnlimitedTowerData;
class FriendFightHelpData;
class ItemData;
class RoleData;
class UnlimitedTowerData;
class UnlimitedTowerFirstKillData;

ENG_RECORD_DECLARE(EasyCharacterInfo)

// The statistics log of one fight, carried inside the end-of-stage request.
class StageFightLog {
public:
    // The key of a passed-stage flag in the log's maps.
    static constexpr const char* IsPassKey = "IsPass";

    std::string SceneID;
    int CostEnergy = 0;
    // Whole seconds of play.
    int PlayTime = 0;
    // The name of a MissionComplateType value.
    std::string ComplateType = "None";
    bool IsAutoFight = false;
    // Deaths of the first team role and of the helpers.
    int Dead = 0;
    int AIDead = 0;
    std::string StarInfo = "000";
    int AccountLevel = 0;
    int FV = 0;
    std::shared_ptr<EasyCharacterInfo> P1 = std::make_shared<EasyCharacterInfo>();
    std::shared_ptr<EasyCharacterInfo> P2 = std::make_shared<EasyCharacterInfo>();
    std::shared_ptr<EasyCharacterInfo> AI1 = std::make_shared<EasyCharacterInfo>();
    std::shared_ptr<EasyCharacterInfo> AI2 = std::make_shared<EasyCharacterInfo>();
    int MaxHurt = 0;
    int Hurt = 0;
    int BeHurt = 0;
    bool NotFound = true;
    int PetHurt = 0;
    // Pairs "id:count" joined by "-".
    std::string UseSkillMap;
    std::string PetUseSkillMap;
    std::string KillEnemyMap;

    // A map text back into a map: pieces of exactly two parts whose count is a 32-bit integer; a later key wins.
    static std::map<std::string, int> GetInfoMap(const std::string& text);
};
ENG_RECORD(StageFightLog, ENG_FIELD(SceneID), ENG_FIELD(CostEnergy), ENG_FIELD(PlayTime), ENG_FIELD(ComplateType),
           ENG_FIELD(IsAutoFight), ENG_FIELD(Dead), ENG_FIELD(AIDead), ENG_FIELD(StarInfo), ENG_FIELD(AccountLevel),
           ENG_FIELD(FV), ENG_FIELD(P1), ENG_FIELD(P2), ENG_FIELD(AI1), ENG_FIELD(AI2), ENG_FIELD(MaxHurt),
           ENG_FIELD(Hurt), ENG_FIELD(BeHurt), ENG_FIELD(NotFound), ENG_FIELD(PetHurt), ENG_FIELD(UseSkillMap),
           ENG_FIELD(PetUseSkillMap), ENG_FIELD(KillEnemyMap))

// The body of "StageHandler.EndGame" and "StageHandler.FailGameLog".
class EndGameRequest {
public:
    Game::SceneData SceneData;
    // True for a sweep and for the failure log.
    bool IsMopUp = false;
    // The battle items used before the fight, joined by "-".
    std::string UseItemIDs;
    // 1 asks the server to grant rewards, 0 not.
    int GetReward = 1;
    // Damage dealt to a boss (the boss form only) and whether the server checks it.
    std::int64_t Damage = 0;
    bool CheckDamage = true;
    // The static ids of the team's roles: the first role, then every helper.
    std::vector<std::string> CharacterGenres;
    std::string UseFriendName;
    // Enemies killed, by enemy static id.
    std::map<std::string, int> KilledEnemys;
    Game::StageFightLog StageFightLog;
    // The expedition run with the fight's damage put in (an expedition stage's end only; left out otherwise).
    std::shared_ptr<ExpeditionInfo> Expedition;
};
ENG_RECORD(EndGameRequest, ENG_FIELD(SceneData), ENG_FIELD(IsMopUp), ENG_FIELD(UseItemIDs), ENG_FIELD(GetReward),
           ENG_FIELD(Damage), ENG_FIELD(CheckDamage), ENG_FIELD(CharacterGenres), ENG_FIELD(UseFriendName),
           ENG_FIELD(KilledEnemys), ENG_FIELD(StageFightLog), ENG_FIELD(Expedition))

// The body of "StageHandler.EndStory".
class EndStoryRequest {
public:
    std::string SceneID;
    bool IsSkip = false;
    std::string Platform = "Android";
};
ENG_RECORD(EndStoryRequest, ENG_FIELD(SceneID), ENG_FIELD(IsSkip), ENG_FIELD(Platform))

// The body of the requests that carry a scene id only.
class StageSceneRequest {
public:
    std::string SceneID;
};
ENG_RECORD(StageSceneRequest, ENG_FIELD(SceneID))

// The body of "StageHandler.ClassStarReward".
class ClassStarRewardRequest {
public:
    std::string ClassID;
    int Type = 0;
    int Step = 0;
};
ENG_RECORD(ClassStarRewardRequest, ENG_FIELD(ClassID), ENG_FIELD(Type), ENG_FIELD(Step))

// The body of "GMHandler.GMOpenScene".
class GmOpenSceneRequest {
public:
    std::string FromSceneID;
    std::string ToSceneID;
};
ENG_RECORD(GmOpenSceneRequest, ENG_FIELD(FromSceneID), ENG_FIELD(ToSceneID))

// The body of the requests that carry only the account.
class StageEmptyRequest {};
ENG_RECORD(StageEmptyRequest)

// The reply of the end-of-stage routes and of the developer scene commands.
class SceneResultData {
public:
    using Items = std::vector<std::shared_ptr<ItemData>>;

    std::vector<std::shared_ptr<Game::SceneData>> Scenes;
    // The normal drops.
    Items ItemList;
    // First-clear rewards: applied only by the end of a story.
    Items FirstPassItemList;
    // Rewards for star conditions newly met.
    Items OneStarItemList;
    Items TwoStarItemList;
    Items ThreeStarItemList;
    // The entry-cost item with its remaining count (the wire key is spelt so).
    std::shared_ptr<ItemData> CostItme;
    Items PetItemList;
    std::vector<std::shared_ptr<RoleData>> RoleDataList;
    std::shared_ptr<Game::FriendFightHelpData> FriendFightHelpData;
    std::shared_ptr<Game::AccountInfo> AccountInfo;
    std::shared_ptr<UnlimitedTowerData> UnlimitedTower;
    std::vector<std::shared_ptr<UnlimitedTowerFirstKillData>> UnlimitedTowerFirstKillList;
    std::shared_ptr<ActivityUnlimitedTowerData> ActivityUnlimitedTower;
    // A whole account: when present it replaces the incremental merge.
    std::shared_ptr<Game::AccountData> AccountData;
    // The battle items the server consumed, joined by "-".
    std::string UseItemIDs;
    std::int64_t Damage = 0;

    // Sums of the counts of one fixed item in one list.
    int Exp() const;
    int Money() const;
    int Gold() const;
    int FirstPassMoney() const;
    int FirstPassGold() const;
    int ThreeStarMoney() const;
    int ThreeStarGold() const;
};
ENG_RECORD_DECLARE(SceneResultData)

} // namespace Game
