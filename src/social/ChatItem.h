#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class ChatData;

// One chat row: the sender's name and the line, and the row's function menu, opened by a tap on the sender's
// head. The screens that list rows set the two hooks: the block button hands the sender's name to onBanAccount,
// a head tap hands the line to onHeadClick.
class ChatItem final : public Panel<ChatItem> {
public:
    static constexpr const char* Name = "UI/Chat/ChatItem";

#define GC_CHAT_ITEM_FIELDS(F)                                                                                         \
    F(eng::Ref<eng::ui::Text>, SenderName, Content)                                                                    \
    F(eng::Ref<eng::GameObject>, Functions)                                                                            \
    F(eng::Ref<eng::ui::Button>, HeadButton, BlackListButton)
    ENG_DECLARE_FIELDS(GC_CHAT_ITEM_FIELDS)

    std::function<void(const std::string&)> onBanAccount;
    std::function<void(std::shared_ptr<ChatData>)> onHeadClick;
    std::shared_ptr<ChatData> _ChatData;

    // Shows the line with the menu shut.
    void SetData(std::shared_ptr<ChatData> inChatData);
    // Runs onHeadClick with the line, then opens the menu.
    void OnHeadClick();
    // Shuts the menu and runs onBanAccount with the sender's name.
    void OnAddBlackList();
    void OnCancelFunctions();

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(ChatItem)
ENG_REGISTER_COMPONENT(ChatItem)

} // namespace Game
