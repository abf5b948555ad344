#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// A room list query: by scene, by activity, or both; an unset member stays out of the request.
class QueryRoomInfo {
public:
    std::optional<std::string> SceneId;
    std::optional<std::string> ActivityId;
};

ENG_RECORD(QueryRoomInfo, ENG_FIELD(SceneId), ENG_FIELD(ActivityId))

} // namespace Game
