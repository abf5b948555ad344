#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The base of every server event record: the `_id` of the table the record belongs to.
class BaseBusinessActivityRecord {
public:
    std::string TableID;
};
ENG_RECORD_DECLARE(BaseBusinessActivityRecord)

} // namespace Game
