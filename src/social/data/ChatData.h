#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "social/data/ChatMsg.h"

namespace Game {

// One chat line: its id, when it was written (game clock) and its body.
class ChatData {
public:
    std::string _id;
    eng::DateTime CreateTime;
    Game::ChatMsg ChatMsg;

    // For a line of the item-gain sender, the '-'-separated fields of Content from the third on (the item ids);
    // empty for every other line.
    std::vector<std::string> GetItemIDs() const;
};
ENG_RECORD(ChatData, ENG_FIELD(_id), ENG_FIELD(CreateTime), ENG_FIELD(ChatMsg))

} // namespace Game
