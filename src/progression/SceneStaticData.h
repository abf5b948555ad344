#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the scene table ("StaticData/SCENE"), as far as the account record and the scene loader read it: id,
// scene type, class, the feature switches that must be on, the engine scene and level design of the stage, and
// whether it is the newcomer's first scene.
class SceneStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/SCENE";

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

    // The switch ids of VersionControl (non-empty parts).
    std::vector<std::string> VersionList() const;

    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The row of the id regardless of switches; none for an empty or unknown id.
    static std::shared_ptr<SceneStaticData> GetStaticData(std::string_view id);

private:
    static std::map<std::string, std::shared_ptr<SceneStaticData>, std::less<>>& Map();
};

ENG_RECORD(SceneStaticData, ENG_FIELD(ID), ENG_FIELD(Type), ENG_FIELD(ClassID), ENG_FIELD(IsAdventure),
           ENG_FIELD(VersionControl), ENG_FIELD(LevelName), ENG_FIELD(LevelDesign), ENG_FIELD(IsFristScene),
           ENG_FIELD(ActivityATK1), ENG_FIELD(ActivityATK1Tag), ENG_FIELD(ActivityATK2), ENG_FIELD(ActivityATK2Tag),
           ENG_FIELD(WeaponATK), ENG_FIELD(WeaponATKTag))

} // namespace Game
