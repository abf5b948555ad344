#pragma once

#include <memory>
#include <string>

#include "core/ui/PanelKit.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Scrollbar.h"

namespace Game {

class ChatData;
class ChatManager;
class WWWError;

// The guild chat page of the guild panel: the guild's announcement above the guild channel's lines, the send
// box (one message every SendMsgLimitTime seconds of real time), the block list applied to the held lines, and
// the list kept at the newest line unless the player has scrolled up. The lines and the block list are the chat
// model's and outlive the page.
class GuildChatPanel final : public Panel<GuildChatPanel> {
public:
    static constexpr const char* Name = "UI/Guild/GuildChatPanel";

#define GC_GUILD_CHAT_PANEL_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::ui::Button>, Send)                                                                                 \
    F(eng::Ref<eng::ui::InputField>, Input)                                                                            \
    F(eng::Ref<eng::ui::RecyclingList>, ChatLoopScrollRect)                                                            \
    F(eng::Ref<eng::GameObject>, ChatItemGroup)                                                                        \
    F(eng::Ref<eng::ui::Scrollbar>, Scrollbar)                                                                         \
    F(eng::Ref<eng::ui::Text>, Announce)
    ENG_DECLARE_FIELDS(GC_GUILD_CHAT_PANEL_FIELDS)

    // Real time (seconds since start) of the last send that was answered other than by the cool-down refusal.
    double _SendTime = 0.0;

    void OnEnable() override;

    void DisplayItem(eng::GameObject& cell, int index);
    void OnSend();
    // Drops the blocked senders' lines, sets the count, and scrolls to the newest line when the list is at its
    // end or toBottom is set (an empty list refills from its start).
    void RefershMsg(bool toBottom);
    void OnToButtom();
    // Shuts every row's function menu.
    void OnChatItemClick(std::shared_ptr<ChatData> inChatData);
    void OnBanAccount(const std::string& inName);

protected:
    void OnAwake() override;

private:
    void Query();
    void OnSendAnswer(std::shared_ptr<WWWError> error);
};
ENG_RECORD_DECLARE(GuildChatPanel)
ENG_REGISTER_COMPONENT(GuildChatPanel)

} // namespace Game
