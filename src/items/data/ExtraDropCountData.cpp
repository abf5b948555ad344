/*
 * Decides whether an extra-drop rule applies to an item, its source and its scene, and works out
 * the count it yields. Every condition that is set must hold; an empty text, an ItemSource of 0 or
 * an ItemType of -1 leaves that condition out.
 */
#include "items/data/ExtraDropCountData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "activities/data/ActivityStaticData.h"
#include "core/ClientServices.h"
#include "engine/math/Mathf.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/SceneActivityLookup.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

bool ExtraDropCountData::Check(const std::string& inItemID, int inItemSource,
                               const SceneStaticData* inSceneStaticData) const {
    // SceneType holds the scene type's number as decimal text, so type 3 matches "3". Without a
    // scene, a rule that names a type fails.
    if (!SceneType.empty() &&
        (!inSceneStaticData || std::to_string(static_cast<int>(inSceneStaticData->Type())) != SceneType))
        return false;
    if (!ActivityType.empty()) {
        if (!inSceneStaticData) return false;
        const auto activity = ClientServices::Current().Get<SceneActivityLookup>().ActivityOf(*inSceneStaticData);
        if (!activity || activity->Type != ActivityType) return false;
    }
    const auto row = ItemStaticData::GetStaticData(inItemID);
    // The item must exist even when the rule sets no item condition.
    if (!row) return false;
    if (ItemSource != 0 && ItemSource != inItemSource) return false;
    if (!ItemID.empty() && ItemID != inItemID) return false;
    if (ItemType != -1 && ItemType != row->TYPE) return false;
    return Tags.empty() || row->CheckTags(DropMainStaticData::GetTagsByString(Tags));
}

int ExtraDropCountData::GetExtraDropCount(const std::string& inItemID, int inCount, int inItemSource,
                                          const SceneStaticData* inSceneStaticData) const {
    if (!Check(inItemID, inItemSource, inSceneStaticData)) return 0;
    // With AddCount 5, inCount 10 and a multiple of 2 this gives 25. Widening first lets large
    // values reach the clamp without overflowing int.
    const std::int64_t added = static_cast<std::int64_t>(AddCount) + static_cast<std::int64_t>(inCount) * Multiple();
    return eng::Mathf::ClampToInt(added);
}

ENG_RECORD_DEFINE(ExtraDropCountData, ENG_FIELD(TID), ENG_FIELD(_id), ENG_FIELD(ItemSource), ENG_FIELD(SceneType),
                  ENG_FIELD(ActivityType), ENG_FIELD(Tags), ENG_FIELD(ItemID), ENG_FIELD(ItemType), ENG_FIELD(AddCount),
                  ENG_FIELD(AddMultiple))

} // namespace Game
