#pragma once

#include <memory>

#include "core/ui/PanelKit.h"
#include "social/ChatManager.h"

namespace Game {

class ChatData;
class ChatItem;

// One cell of a chat list: two row layouts, the normal one and the room-invitation one (a taller row), of which
// it shows the one the line needs.
class ChatItemGroup final : public Panel<ChatItemGroup> {
public:
    static constexpr const char* Name = "UI/Chat/ChatItemGroup";
    // The cell's height for an invitation.
    static constexpr float NetHeight = 150.0f;

#define GC_CHAT_ITEM_GROUP_FIELDS(F) F(eng::Ref<Game::ChatItem>, ChatItem_Other, ChatItem_Net)
    ENG_DECLARE_FIELDS(GC_CHAT_ITEM_GROUP_FIELDS)

    std::shared_ptr<ChatData> _ChatData;
    ChatManager::Channel _NowChannel = ChatManager::Channel::Complex;
    float _FixHigh = 30.0f;

    // Shows the line in the layout of its type ("Room" and "GuildRoom": the invitation layout, NetHeight tall);
    // the row used, or null for no line (or a cell without that layout).
    ChatItem* SetData(std::shared_ptr<ChatData> inChatData, ChatManager::Channel inChannel);
};
ENG_RECORD_DECLARE(ChatItemGroup)
ENG_REGISTER_COMPONENT(ChatItemGroup)

} // namespace Game
