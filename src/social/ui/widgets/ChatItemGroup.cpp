/*
 * Turns one chat line into a shown row: the message type picks one of two child rows, the other is
 * switched off, and the line and channel go on to the picked row.
 */
#include "social/ui/widgets/ChatItemGroup.h"

#include <utility>

#include "engine/ui/LayoutElement.h"
#include "social/data/ChatData.h"
#include "social/ui/widgets/ChatItem.h"

namespace Game {

ENG_RECORD_DEFINE(ChatItemGroup, ENG_LISTED_FIELDS(GC_CHAT_ITEM_GROUP_FIELDS))

ChatItem* ChatItemGroup::SetData(std::shared_ptr<ChatData> inChatData, ChatManager::Channel inChannel) {
    _ChatData = std::move(inChatData);
    _NowChannel = inChannel;
    // A null line clears the stored one but leaves both rows as they were.
    if (!_ChatData) return nullptr;
    const std::string& type = _ChatData->ChatMsg.MsgType;
    const bool invitation = type == "Room" || type == "GuildRoom";
    if (ChatItem_Other) ChatItem_Other->gameObject().SetActive(!invitation);
    if (ChatItem_Net) ChatItem_Net->gameObject().SetActive(invitation);
    if (invitation) {
        // This method sets the cell's height for the invitation layout only.
        if (auto* layout = gameObject().GetComponent<eng::ui::LayoutElement>()) layout->preferredHeight = NetHeight;
    }
    ChatItem* row = invitation ? ChatItem_Net.Get() : ChatItem_Other.Get();
    if (row) row->SetData(_ChatData, _NowChannel);
    return row;
}

} // namespace Game
