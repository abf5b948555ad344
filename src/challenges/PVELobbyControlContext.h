#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "rooms/ILobbyControlContext.h"
#include "stage/BattleEvents.h"

namespace Game {
class AccountManager;
class CoopRoomBox;
class PVENetMessageBox;
class WWWError;
} // namespace Game

namespace Game::GNET {

// The screen context of co-operative rooms opened by the broker flows and auto-match: it opens the room box when
// the room is entered, redraws it, says yes to the start question, and reports a lost link and a refused join
// with message boxes (unless made without them).
class PVELobbyControlContext final : public ILobbyControlContext,
                                     public std::enable_shared_from_this<PVELobbyControlContext> {
public:
    // The room box, registered by the box when it opens for this context (HoldRoomBox).
    eng::Ref<Game::PVENetMessageBox> PVENetMessageBox;
    template <class Box> void HoldRoomBox(Box* box) {
        PVENetMessageBox.Reset(box);
        roomBox_ = box;
    }
    // The held room box while it lives, else none.
    CoopRoomBox* RoomBox() const { return PVENetMessageBox ? roomBox_ : nullptr; }
    bool isNeedErrorMessageBox = true;

    // A context without the error boxes (auto-match).
    static std::shared_ptr<PVELobbyControlContext> CreateNoMessageContext();

    LobbyControl* GetLobbyControl() const override { return _LobbyControl; }
    void SetLobbyControl(LobbyControl* inControl) override { _LobbyControl = inControl; }
    void OnNetConnect() override {}
    void OnNetRefreshList() override;
    void OnNetCreateRoom() override;
    void OnNetJoinRoom() override;
    void OnNetLeaveRoom() override {}
    void OnDisconnect() override;
    void OnNetJoinError() override;
    void OnNetStartRoom() override {}
    void OnSetRoomMaster() override;
    void OnStartEnterRoomScene() override;
    void OnAskStartRoom() override;
    void OnNetResponseRoomStart(bool) override {}

    // Hides the connecting overlay and opens the room box for this context.
    void OnEnterRoom();
    void CloseUI();
    // This client is room master and every member is ready.
    bool IsCanStart() const;
    // Posts the room to the room chat, except for a guild boss room (then nothing is posted and the callback
    // does not run); the callback runs after the post's reply.
    void ProcessSentChat(std::function<void()> inCallback);
    // Neither the lobby's tool bar nor a battle stage whose level is loaded and whose game has started exists.
    bool CheckIsLoadingScene() const;

private:
    LobbyControl* _LobbyControl = nullptr;
    CoopRoomBox* roomBox_ = nullptr;
    // The battle in play, for the lost link's box (none in a battle) and the loading check.
    std::shared_ptr<BattleHold> battle_ = BattleEvents::NewHold();
};

} // namespace Game::GNET
