#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "social/data/ChatData.h"
#include "social/data/MarqueeData.h"

namespace Game {

// The reply of a chat query: the chat lines and the scheduled marquee texts.
class ChatDataList {
public:
    std::vector<std::shared_ptr<ChatData>> ChatDatas;
    std::vector<std::shared_ptr<MarqueeData>> MarqueeMessages;
};
ENG_RECORD(ChatDataList, ENG_FIELD(ChatDatas), ENG_FIELD(MarqueeMessages))

} // namespace Game
