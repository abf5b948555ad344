#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Game {

class RoleDataAndPetData;
class SceneStaticData;
class TeamAttributeInfo;

// What a scene load needs: which engine scene, which stage row, and the level being loaded or played. So far the
// scene to load and what the client object reads while it builds the player's side.
class LoadLevelInfo {
public:
    LoadLevelInfo() = default;
    // With IsLevelName the value is the engine scene's name ("lobby", "login"); otherwise it is a scene id of the
    // scene table, whose row gives the engine scene and the level design (both empty for an unknown id).
    LoadLevelInfo(const std::string& inValue, bool IsLevelName);

    std::string LevelName;
    std::string LevelDesignName;
    // Id of the stage row; empty for the lobby and login scenes.
    std::string SceneStaticID;
    // What the lobby opens after returning; empty: nothing.
    std::string OpenUIFunction;

    // The level is the tutorial stage.
    bool IsTeachingStage = false;
    // The level is a fight against stored teams.
    bool IsAIPVP = false;
    // The stage row forbids changing the helper character for accounts with fewer than three roles.
    bool SceneNoChangeHelper = false;
    // The level was entered with its story skipped.
    bool IsSkipStory = false;
    // The controlled roles with their pets (team slot 0 first).
    std::vector<std::shared_ptr<RoleDataAndPetData>> Roles;
    // The helper roles of the level.
    std::vector<std::shared_ptr<RoleDataAndPetData>> Helpers;
    std::vector<std::shared_ptr<TeamAttributeInfo>> TeamAttributeInfos;

    // The stage row of SceneStaticID, looked up on first use and kept; null for the lobby and login scenes.
    std::shared_ptr<SceneStaticData> StaticData();
    // Replaces TeamAttributeInfos by the bonuses every role of Roles brings on this stage (its class, the stage
    // row and its equipment), read against the account held now; empty without an account. The battle start
    // calls it.
    void InitTeamAttributes();

private:
    std::shared_ptr<SceneStaticData> staticData_;
    bool staticDataLooked_ = false;
};

} // namespace Game
