/*
 * Fills a chat row and passes its taps to the hooks set on it.
 */
#include "social/ChatItem.h"

#include <utility>

#include "core/EngineHelper.h"
#include "social/ChatData.h"

namespace Game {

ENG_RECORD_DEFINE(ChatItem, ENG_LISTED_FIELDS(GC_CHAT_ITEM_FIELDS))

void ChatItem::OnAwake() {
    Listen(HeadButton, &ChatItem::OnHeadClick);
    Listen(BlackListButton, &ChatItem::OnAddBlackList);
    OnCancelFunctions();
}

void ChatItem::SetData(std::shared_ptr<ChatData> inChatData) {
    _ChatData = std::move(inChatData);
    // A reused row must not keep the previous line's menu open, so this precedes the null test;
    // with no line the old texts stay.
    OnCancelFunctions();
    if (!_ChatData) return;
    EngineHelper::SetTextValue(SenderName.Get(), _ChatData->ChatMsg.SenderName);
    EngineHelper::SetTextValue(Content.Get(), _ChatData->ChatMsg.Content);
}

void ChatItem::OnHeadClick() {
    // The hook goes first, so one that shuts the menus of all rows still leaves this one open.
    if (onHeadClick) onHeadClick(_ChatData);
    if (Functions) Functions->SetActive(true);
}

void ChatItem::OnAddBlackList() {
    OnCancelFunctions();
    if (_ChatData && onBanAccount) onBanAccount(_ChatData->ChatMsg.SenderName);
}

void ChatItem::OnCancelFunctions() {
    if (Functions) Functions->SetActive(false);
}

} // namespace Game
