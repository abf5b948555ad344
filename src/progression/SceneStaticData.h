#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the scene table, as far as the account record reads it: id, scene type, class and the feature
// switches that must be on. The table itself lands with stage progression; until then rows are put in by Set.
class SceneStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/Scene";

    std::string ID;
    int Type = 0;
    std::string ClassID;
    bool IsAdventure = false;
    // '-'-separated switch ids.
    std::string VersionControl;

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
           ENG_FIELD(VersionControl))

} // namespace Game
