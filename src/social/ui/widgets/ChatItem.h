#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/PanelKit.h"
#include "engine/ui/LayoutElement.h"
#include "social/ChatManager.h"

namespace Game {

class ChatData;
class IconAsyncControl;
class SceneStaticData;

// One chat row, in the normal or the invitation layout: the sender's head and name, the line (system lines in
// their own renderings, player text without its tags), the time, and the function menu a tap on the head opens
// (add as friend, block, report, player card, join the sender's guild). An invitation row shows the room and its
// scene and joins it. The screens that list rows set the two hooks: block and report hand the sender's name to
// onBanAccount, a head tap hands the line to onHeadClick (the screen shuts every menu).
class ChatItem final : public Panel<ChatItem> {
public:
    static constexpr const char* Name = "UI/Chat/ChatItem";
    // The system heads under HeadPicStaticData::IconPath.
    static constexpr const char* SystemHead = "Head/C_000";
    static constexpr const char* NiyaHead = "Head/C_999";
    static constexpr int _ChangeLineIndex = 20;
    static constexpr int _TextLineSize = 30;
    // A row that follows its text is the text's height plus this.
    static constexpr float _FixChatItemHeight = 60.0f;
    static constexpr float _PreferredHeight = 150.0f;
    // The menu of a tap low on the screen moves up to this share of the screen height.
    static constexpr float FunctionMoveUP = 0.1f;
    // A tap below this share of the screen height raises the menu.
    static constexpr float LowTapShare = 0.38f;

#define GC_CHAT_ITEM_FIELDS(F)                                                                                         \
    F(eng::Ref<eng::ui::Image>, HeadPic, HeadFrame)                                                                    \
    F(eng::Ref<eng::ui::Text>, SenderName, MessageText, RoomLevelText, TimeText)                                       \
    F(eng::Ref<eng::GameObject>, DontJoinButton, FunctionsObject, SenderNameEffect)                                    \
    F(eng::Ref<eng::ui::Button>, GuildJoinButton, TeleporButton, HeadButton, AddFriendButton, BlackListButton,         \
      ReportButton, PlayerCardButton, JoinGuildButton)                                                                 \
    F(eng::Ref<eng::ui::LayoutElement>, LayoutElement)
    ENG_DECLARE_FIELDS(GC_CHAT_ITEM_FIELDS)

    std::function<void(const std::string&)> onBanAccount;
    std::function<void(std::shared_ptr<ChatData>)> onHeadClick;

    std::shared_ptr<ChatData> _ChatData;
    ChatManager::Channel _NowChannel = ChatManager::Channel::Complex;
    // The scene of an invitation; none for another line or a scene without a row.
    std::shared_ptr<SceneStaticData> sceneStaticData;
    // The menu's local height as the template placed it.
    float FunctionYPos = 0.0f;
    bool PosSaved = false;
    // The row's height follows its text (every line but an invitation).
    bool IsDynamicSize = false;
    bool IsShowPlayerCard = false;

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

    // Stores the line and the channel and fills the row (Refresh).
    void SetData(std::shared_ptr<ChatData> inChatData, ChatManager::Channel inChannel);
    void Refresh();
    // What the row's MessageText shows for a line that is not an invitation.
    static std::string LineText(const ChatData& inLine);

    // Opens or shuts the menu; a tap on a system line or the player's own opens none.
    void OnHeadClick();
    void OnAddFriend();
    void OnAddBlackList();
    void OnReport();
    void OnPlayerCard();
    void OnJoinGuild();
    // Joins the invited room after the scene's entry checks; nothing for a room the player cannot join.
    void OnJoinRoom();
    void OnTelePortToBattlePass();
    void OnCancelFunctions();

    // Whether the player may join the invitation's room: its scene has a row and the player's level reaches it.
    bool CanJoinRoom() const;

protected:
    void OnAwake() override;

private:
    void SetHead();
    std::shared_ptr<IconAsyncControl> headGuard_;
};
ENG_RECORD_DECLARE(ChatItem)
ENG_REGISTER_COMPONENT(ChatItem)

} // namespace Game
