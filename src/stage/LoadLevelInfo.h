#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "equipment/data/N_EquipPetData.h"

namespace Game {

class AccountData;
class BattleBuff;
class ItemData;
class RoleData;
class RoleDataAndPetData;
class SceneStaticData;
class TeamAttributeInfo;

// What a scene load needs: which engine scene, which stage row, which team with which pets and helpers, which
// battle items, and which lobby panel to reopen afterwards. Kept as the stage loader's current level for the whole
// time its scene runs; everything in a battle reads the stage through it.
class LoadLevelInfo {
public:
    LoadLevelInfo();
    // With IsLevelName the value is the engine scene's name ("lobby", "login"); otherwise it is a scene id of the
    // scene table, whose row gives the engine scene and the level design (both empty for an unknown id).
    LoadLevelInfo(const std::string& inValue, bool IsLevelName);
    ~LoadLevelInfo();

    std::string LevelName;
    // The stage row's fixed level design at construction; the design loaded is StageControl::NowLevelDesign's.
    std::string LevelDesignName;
    std::string StartVideoName;
    std::string EndVideoName;
    // Id of the stage row; empty for the lobby and login scenes.
    std::string SceneStaticID;
    // What the lobby opens after returning ("Rune", "NextStage-" + scene id, ...); empty: nothing.
    std::string OpenUIFunction;
    // The pre-fight bonuses and the battle items chosen.
    std::shared_ptr<Game::BattleBuff> BattleBuff;
    bool IsSkipStory = false;
    // The end screens start the next run on their own.
    bool IsContinuousFight = false;
    // A developer entry: the entry checks are skipped.
    bool IsEnterSceneByGM = false;
    // The friend whose role was borrowed as a helper (sent with the end-of-stage request).
    std::string HelpFriendName;
    std::vector<std::shared_ptr<TeamAttributeInfo>> TeamAttributeInfos;
    int TeamSet = 0;
    // The controlled role with its pet (team slot 0).
    std::vector<std::shared_ptr<RoleDataAndPetData>> Roles;
    // Team slot 1 and the helper slots 2 to 5, in slot order, empty slots left out.
    std::vector<std::shared_ptr<RoleDataAndPetData>> Helpers;

    // The stage row of SceneStaticID, looked up on first use and kept; null for the lobby and login scenes.
    std::shared_ptr<SceneStaticData> StaticData();
    // The same row without a share of it, valid while this load lives.
    const SceneStaticData* StaticRow();
    // The stage is the newcomer scene.
    bool IsTeachingStage();

    // Adds an owned role to Roles with its attributes recomputed; a role the account does not own is logged and
    // the account's first role is added in its place (nothing without any role).
    void AddRole(const std::string& inCharacterGenre, const std::string& inPetID);
    // Adds an owned role (an empty id adds nothing) to Helpers.
    void AddHelper(const std::string& inCharacterGenre, const std::string& inPetID);
    // Adds a role, owned by the given account, to Helpers; a null role or one without a character id is ignored.
    void AddHelper(const std::shared_ptr<RoleData>& inRoleData, const AccountData& inAccountData,
                   const std::string& inPetID);
    // The player's pet item of that pet; none for an id that names no pet row.
    static std::shared_ptr<ItemData> GetPetData(const std::string& inPetID);
    // Replaces TeamAttributeInfos by the bonuses of every member on this stage: the roles against the player's
    // account, each helper against the account that owns it. The battle start calls it.
    void InitTeamAttributes();

private:
    void Append(std::vector<std::shared_ptr<RoleDataAndPetData>>& list, const std::shared_ptr<RoleData>& role,
                const AccountData& account, const std::string& inPetID);

    std::shared_ptr<SceneStaticData> staticData_;
    bool staticDataLooked_ = false;
};

// One lightmap entry of a level; its text form is the six values joined by ",".
class LightmapInfo {
public:
    std::string name;
    int idx = 0;
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    std::string ToString() const;
};
ENG_RECORD_DECLARE(LightmapInfo)

} // namespace Game
