#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/Languages.h"
#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Scrollbar.h"
#include "social/ChatManager.h"

namespace Game {

class ChatData;
class WWWError;

// The chat screen on the top canvas (never in the lobby's history): one channel's lines at a time in a recycling
// list (World, Guild, System, Room), the world channel optionally of one language, the send box for the world and
// guild channels (one message every SendMsgLimitTime seconds of real time), and the block list applied to the shown
// lines. The lines are queried when the screen is made and again every RefreshTime_Fast seconds of real time while
// it is on show. The lines, the block list and the last seen guild line are the chat model's.
class ChatPanel final : public Panel<ChatPanel> {
public:
    static constexpr const char* Name = "UI/Chat/ChatPanel";
    // How many lines the list shows above the newest when it jumps to the end.
    static constexpr int LinesShownAtTheEnd = 3;

#define GC_CHAT_PANEL_FIELDS(F)                                                                                        \
    F(eng::Ref<eng::ui::InputField>, Input)                                                                            \
    F(eng::Ref<eng::ui::Button>, Send, Tab_Complex, Tab_Guild, Tab_System, Tab_Room, ToButtom, ChangeLanguageBtn)      \
    F(eng::Ref<eng::GameObject>, Select_Complex, Select_Guild, Select_System, Select_Room, ChangeLanguage,             \
      ChatItemGroup)                                                                                                   \
    F(eng::Ref<eng::ui::Scrollbar>, Scrollbar)                                                                         \
    F(eng::Ref<eng::ui::RecyclingList>, ChatLoopScrollRect)
    ENG_DECLARE_FIELDS(GC_CHAT_PANEL_FIELDS)

    // Opens the panel on the top canvas; `then` (may be empty) gets it once it is shown.
    static void ShowPanel(std::function<void(ChatPanel&)> then = nullptr);

    // Real time (seconds since start-up) of the last send the server took.
    double _SendTime = -static_cast<double>(Game::ChatManager::SendMsgLimitTime);
    // Real time of the last timed re-query.
    double _RefreshTime = 0.0;
    Game::ChatManager::Channel _NowChannel = Game::ChatManager::Channel::Complex;
    // The language the world channel shows; COMPLEX shows every language.
    Languages NowLanguage = Languages::COMPLEX;
    // The lines on show: the channel's lines without the blocked senders'.
    Game::ChatManager::ChatList _Lines;

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    // Rebuilds the list from the current channel: blocked senders' lines leave it (the channel's own list, or only
    // the language view of the world channel), and the list jumps to the end when it was there or when asked.
    void RefershMsg(bool isToButtom);
    // Shows exactly the highlight of the current channel's tab.
    void HighLightButtonByChannel();
    void OnSend();
    void OnTab_Complex();
    void OnTab_Guild();
    void OnTab_System();
    void OnTab_Room();
    void OnChangeLanguage();
    // Refills the list from LinesShownAtTheEnd lines above the newest.
    void OnToButtom();
    // Shuts every row's function menu.
    void OnCancelFunctions();
    void DisplayItem(eng::GameObject& cell, int index);
    // A head tap: every menu shuts before the tapped row opens its own.
    void OnChatItemClick(std::shared_ptr<ChatData> inChatData);
    // Blocks the sender's name and drops their lines.
    void OnBanAccount(const std::string& inName);

protected:
    void OnAwake() override;

private:
    void Query(bool isToButtom);
    void SetChannel(Game::ChatManager::Channel inChannel);
    void SeeGuildChannel();
    void OnSendAnswer(std::shared_ptr<WWWError> error);
    eng::Routine RefreshRoutine();
    eng::RoutineHandle refresh_;
};
ENG_RECORD_DECLARE(ChatPanel)
ENG_REGISTER_COMPONENT(ChatPanel)

} // namespace Game
