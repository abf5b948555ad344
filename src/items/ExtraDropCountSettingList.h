#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "items/ExtraDropCountSetting.h"

namespace Game {

// The reply of "ExtraDropCountHandler.QueryData": the server's extra-drop events.
class ExtraDropCountSettingList {
public:
    std::vector<std::shared_ptr<ExtraDropCountSetting>> List;
};

ENG_RECORD(ExtraDropCountSettingList, ENG_FIELD(List))

} // namespace Game
