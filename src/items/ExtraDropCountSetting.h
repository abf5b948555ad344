#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/LanguageStringList.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "items/data/ExtraDropCountData.h"

namespace Game {

class DropRollResult;
class SceneStaticData;

// One extra-drop event of the server: it runs while StartTime <= now < EndTime on the game clock, shows Info on
// the lobby's banner and raises rewards by its rules.
class ExtraDropCountSetting {
public:
    std::string _id;
    eng::DateTime StartTime = eng::DateTime::MinValue;
    eng::DateTime EndTime = eng::DateTime::MinValue;
    LanguageStringList Info;
    std::vector<std::shared_ptr<ExtraDropCountData>> SettingList;

    bool CheckTime() const;
    // Raises a roll result in place and returns it: while the event runs, each rule in list order raises every
    // count of every item it applies to (no scene) by AddCount + the count at that moment x its multiple, so a
    // later rule raises what an earlier one already raised.
    DropRollResult& GetNewDrop(DropRollResult& inSourceDrop, int inItemSource) const;
    // One count raised: while the event runs, the count plus every applying rule's part, each worked out from
    // the incoming count.
    int GetNewCount(const std::string& inItemID, int inCount, int inItemSource, const SceneStaticData* inScene) const;
};

ENG_RECORD_DECLARE(ExtraDropCountSetting)

} // namespace Game
