#pragma once

namespace Game::GNET {

class LobbyControl;

// The screen that opened a room: the lobby controller tells it every lobby event. Calls come on the main
// thread, during the room link's poll.
class ILobbyControlContext {
public:
    virtual ~ILobbyControlContext() = default;

    virtual LobbyControl* GetLobbyControl() const = 0;
    virtual void SetLobbyControl(LobbyControl* inControl) = 0;
    // "NetID" arrived; a room server may send a provisional id first and the final one later, so this can come
    // twice.
    virtual void OnNetConnect() = 0;
    virtual void OnNetRefreshList() = 0;
    virtual void OnNetCreateRoom() = 0;
    virtual void OnNetJoinRoom() = 0;
    virtual void OnNetLeaveRoom() = 0;
    // The link closed, was destroyed while connected, or could not connect.
    virtual void OnDisconnect() = 0;
    virtual void OnNetJoinError() = 0;
    virtual void OnNetStartRoom() = 0;
    virtual void OnSetRoomMaster() = 0;
    virtual void OnStartEnterRoomScene() = 0;
    virtual void OnAskStartRoom() = 0;
    virtual void OnNetResponseRoomStart(bool inCanStart) = 0;
};

// A context of a screen that leaves every lobby event to its room flow: only the controller is kept.
class QuietLobbyControlContext : public ILobbyControlContext {
public:
    LobbyControl* GetLobbyControl() const override { return lobby_; }
    void SetLobbyControl(LobbyControl* inControl) override { lobby_ = inControl; }
    void OnNetConnect() override {}
    void OnNetRefreshList() override {}
    void OnNetCreateRoom() override {}
    void OnNetJoinRoom() override {}
    void OnNetLeaveRoom() override {}
    void OnDisconnect() override {}
    void OnNetJoinError() override {}
    void OnNetStartRoom() override {}
    void OnSetRoomMaster() override {}
    void OnStartEnterRoomScene() override {}
    void OnAskStartRoom() override {}
    void OnNetResponseRoomStart(bool) override {}

private:
    LobbyControl* lobby_ = nullptr;
};

} // namespace Game::GNET
