#pragma once

#include <memory>
#include <vector>

#include "challenges/data/Screens.h"
#include "core/ui/PanelKit.h"
#include "core/ui/PanelLookup.h"
#include "engine/base/DateTime.h"

namespace Game {

class AutoMatchControl;
class NetPlayerInfo;
class NetPlayerItem;

namespace GNET {
class LobbyControl;
class PVELobbyControlContext;
} // namespace GNET

// The co-operative room box on the top canvas while this client waits in a room: the members and their readiness,
// the room number, the energy the fight costs the real members, the wait countdown, and ready, roles, start,
// leave, AI, auto match and the chat post. Its lobby context opens it, redraws it on member changes, answers the
// start question through it and hides it at the battle's start or a lost link. A ready member whose last role
// choice had continuous fighting on starts the room on its own once the room is full or the countdown runs low.
class PVENetMessageBox final : public Panel<PVENetMessageBox>, public CoopRoomBox {
public:
    static constexpr const char* Name = "UI/Activity/PVENetMessageBox";
    // Seconds since the wait began after which the master may call AI members.
    static constexpr double AIButtonSeconds = 50;
    // A ready continuous fighter starts the room at this countdown, and again every AutoStartRepeat seconds.
    static constexpr int AutoStartCountDown = 10;
    static constexpr double AutoStartRepeat = 2;

#define GC_PVE_NET_MESSAGE_BOX_FIELDS(F)                                                                               \
    F(eng::Ref<eng::GameObject>, StartGameButton, TeamSettingButton, ReadyButton, ConfirmButton, CancelButton,         \
      AIButton, SendMsgButton, ChatButton)                                                                             \
    F(eng::Ref<eng::ui::Text>, Title, Message, RoomID, Energe, CountDown)                                              \
    F(eng::Ref<Game::NetPlayerItem>, NetPlayerItem)                                                                    \
    F(eng::Ref<eng::ui::Toggle>, AutoMatchToggle)
    ENG_DECLARE_FIELDS(GC_PVE_NET_MESSAGE_BOX_FIELDS)

    // The context whose room the box shows.
    std::weak_ptr<GNET::PVELobbyControlContext> Context;
    // The matching run working through this box, or none.
    eng::Ref<Game::AutoMatchControl> BindAutoMatchControl;
    // Start of the wait (device clock): the box shown or a member joined.
    eng::DateTime StartTime;
    std::vector<eng::Ref<Game::NetPlayerItem>> NetPlayerItems;
    // The last chat post (device clock); the box object's creation at first.
    eng::DateTime LastSendTime;
    // Unscaled engine time of the next periodic update.
    double NextUdpateTime = 0;

    // Opens the box on the top canvas for the context, restarts the wait and calls back with it.
    static void ShowBox(const std::shared_ptr<GNET::PVELobbyControlContext>& inContext,
                        std::function<void(PVENetMessageBox*)> inCallback = nullptr);
    // Shows the box for the context (drawn behind a shown tutorial), links the two and redraws it.
    static void GetBox(const std::shared_ptr<GNET::PVELobbyControlContext>& inContext,
                       std::function<void(PVENetMessageBox*)> inCallback);
    // Shows on the top canvas.
    static bool IsShow() {
        return ShownOnTopCanvas<PVENetMessageBox>() != nullptr;
    }
    // Leaves the room through the shown box, as its cancel button does.
    static void CancelPanel();

    bool BoxShown() const override;
    bool Shows(Button button) const override;
    int MemberCount() const override {
        return static_cast<int>(NetPlayerItems.size());
    }
    void HideBox() override {
        Hide();
    }
    void BindAutoMatch(AutoMatchControl* run) override;

    void RefreshData() override;
    void RefreshButtons();
    void DisableAllButton();
    void AddNetPlayerItem(const std::shared_ptr<NetPlayerInfo>& inInfo);
    int GetRealPlayerCount() const;
    // WaitingTime less the seconds since StartTime, not below 0, cut to a whole number.
    int GetWaitCountDown() const override;
    bool IsShowAIButton() const;
    // The periodic update's AI button rule: master, more than 50 s of wait, not a guild-boss room, room not full.
    bool AIButtonRule() const;

    void OnReady() override;
    void OnStartGame() override;
    // Answers the room's start question with yes.
    void OnConfirm() override;
    // Leaves the room: no to the start, close and remove; the box hides.
    void OnCancel();
    void StopAutoMatch() override;
    void OnTeamSetting();
    void OnAutoMatchToggle();
    void OnCallAI() override;
    void OnChatUI();
    // Posts the room to the chat, at most once per chat send limit.
    void OnSendMsg();

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    GNET::LobbyControl* Lobby() const;
    static bool ButtonShown(const eng::Ref<eng::GameObject>& inButton);
};
ENG_RECORD_DECLARE(PVENetMessageBox)
ENG_REGISTER_COMPONENT(PVENetMessageBox)

} // namespace Game
