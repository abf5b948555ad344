#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

class ActivityStaticData;
class SceneStaticData;

// One rule of an extra-drop event: which rewards it raises (an empty text, ItemSource 0 and ItemType -1 leave their
// condition out) and by how much: AddCount plus the count times AddMultiple (0 read as 1).
class ExtraDropCountData {
public:
    std::string TID;
    std::string _id;
    int ItemSource = 0;
    // The scene's type number as text.
    std::string SceneType;
    // The Type of the scene's activity row.
    std::string ActivityType;
    std::string Tags;
    std::string ItemID;
    int ItemType = -1;
    int AddCount = 0;
    int AddMultiple = 0;

    // Whether the rule applies to an item given from a source in a scene (the scene may be null; its activity row
    // comes from the client's SceneActivityLookup). A rule whose item
    // is not in the item table never applies.
    bool Check(const std::string& inItemID, int inItemSource, const SceneStaticData* inSceneStaticData) const;
    // AddMultiple, or 1 when it is 0.
    int Multiple() const { return AddMultiple == 0 ? 1 : AddMultiple; }
    // What the rule adds to a count: 0 when Check fails, else AddCount + count x Multiple() (saturated to 32 bits).
    int GetExtraDropCount(const std::string& inItemID, int inCount, int inItemSource,
                          const SceneStaticData* inSceneStaticData) const;
};

ENG_RECORD_DECLARE(ExtraDropCountData)

} // namespace Game
