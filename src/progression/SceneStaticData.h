#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class VersionControlManager;

// A row of the scene table ("StaticData/SCENE"), as far as the account record and the scene loader read it: id,
// scene type, class, the feature switches that must be on, the engine scene and level design of the stage, and
// whether it is the newcomer's first scene.
class SceneStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/SCENE";

    // Scene types (those the item sources list, and those the battle stage tells apart).
    enum class eType {
        Normal = 1,
        Elite = 2,
        Purgatory = 3,
        Story = 4,
        KingFight = 6,
        PetStory = 7,
        AIPVP = 14,
        Expedition = 16,
        SideStoryNormal = 101,
        SideStoryElite = 102,
        SideStoryPurgatory = 103
    };

    std::string ID;
    int Type = 0;
    std::string ClassID;
    bool IsAdventure = false;
    // '-'-separated switch ids.
    std::string VersionControl;
    // The engine scene loaded for this stage and its level design.
    std::string LevelName;
    std::string LevelDesign;
    bool IsFristScene = false;
    // Team bonuses of the stage: an attribute row id and the tags of the fighters it applies to.
    std::string ActivityATK1;
    std::string ActivityATK1Tag;
    std::string ActivityATK2;
    std::string ActivityATK2Tag;
    std::string WeaponATK;
    std::string WeaponATKTag;
    // Text key of the scene name.
    std::string Name;
    // '-'-separated drop ids of the stage.
    std::string DropID;
    // '-'-separated following scene ids; the first is the next stage.
    std::string NextID;

    // The switch ids of VersionControl (non-empty parts).
    std::vector<std::string> VersionList() const;
    // The non-empty parts of DropID, split once and kept.
    const std::vector<std::string>& DropIDs() const;
    // The parts of NextID; at least one (an empty column gives one empty id).
    std::vector<std::string> NextIDs() const;
    // The localized text of Name.
    std::string SceneName() const;
    // The non-empty parts of LevelDesign split at "-": the level designs the stage may be played on.
    std::vector<std::string> LevelDesignList() const;
    // By scene type: a story or pet story; a fight against a stored team; running out of time fails it (every
    // type but the king fight).
    bool IsStory() const { return Type == static_cast<int>(eType::Story) || Type == static_cast<int>(eType::PetStory); }
    bool IsAIPVP() const { return Type == static_cast<int>(eType::AIPVP); }
    bool IsTimeUpFail() const { return Type != static_cast<int>(eType::KingFight); }

    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The row of the id regardless of switches; none for an empty or unknown id.
    static std::shared_ptr<SceneStaticData> GetStaticData(std::string_view id);
    // The row of the id when all its switches are on under the manager; none without a manager.
    static std::shared_ptr<SceneStaticData> GetStaticData(std::string_view id, const VersionControlManager* manager);
    // The rows, in table order, whose type is listed and whose switches are all on in the switch text.
    static std::vector<std::shared_ptr<SceneStaticData>> GetStaticDataByType(std::span<const int> types,
                                                                             std::string_view switchText);

private:
    static std::map<std::string, std::shared_ptr<SceneStaticData>, std::less<>>& Map();
    // The rows in table order (a repeated id keeps the later row in the earlier place).
    static std::vector<std::shared_ptr<SceneStaticData>>& List();

    mutable std::optional<std::vector<std::string>> dropIds_;
};

ENG_RECORD(SceneStaticData, ENG_FIELD(ID), ENG_FIELD(Type), ENG_FIELD(ClassID), ENG_FIELD(IsAdventure),
           ENG_FIELD(VersionControl), ENG_FIELD(LevelName), ENG_FIELD(LevelDesign), ENG_FIELD(IsFristScene),
           ENG_FIELD(ActivityATK1), ENG_FIELD(ActivityATK1Tag), ENG_FIELD(ActivityATK2), ENG_FIELD(ActivityATK2Tag),
           ENG_FIELD(WeaponATK), ENG_FIELD(WeaponATKTag), ENG_FIELD(Name), ENG_FIELD(DropID), ENG_FIELD(NextID))

} // namespace Game
