#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "net/socket/IConnectionContext.h"

namespace Game {
class AccountData;
class AccountManager;
class NetPlayerInfo;
class RoomInfo;
class RoomNetworkManager;
} // namespace Game

namespace Game::GNET {

class ILobbyControlContext;

// The lobby phase of a room on the room link: create or join a room, follow the members, share the team, get
// ready, call AI members, and at the start signal hand the link over to the battle controller. It receives the
// link's connection events and reports every lobby event to the screen context that opened the room. Main
// thread; made by the room link for its connection and kept by it (shared, so that late panel loads can tell
// whether it still lives).
class LobbyControl final : public Net::IConnectionContext, public std::enable_shared_from_this<LobbyControl> {
public:
    static constexpr const char* GetNetIDKey = "NetID";
    static constexpr const char* CreateRoomKey = "CreateR";
    static constexpr const char* CreatePVERoomKey = "CreatePVER";
    static constexpr const char* JoinRoomKey = "JoinR";
    static constexpr const char* RoomStartKey = "StartR";
    static constexpr const char* PVERoomIDKey = "PVERID";
    static constexpr const char* AskRoomStartKey = "AskStartR";
    static constexpr const char* ResponseRoomStartKey = "CanStartR";
    static constexpr const char* GameReadyKey = "GReady";
    static constexpr const char* GameStartKey = "GStart";
    static constexpr const char* PlayerRoomDataKey = "Data";
    static constexpr const char* IsPlayerReadyKey = "IsReady";
    static constexpr const char* PlayerIDKey = "ID";
    static constexpr const char* RemoveKey = "RRemove";
    static constexpr const char* SceneKey = "Scene";
    static constexpr const char* JoinRoomErrorKey = "JoinErr";
    static constexpr const char* CloseKey = "Close";
    static constexpr const char* RolesKey = "Roles";

    using MemberMap = std::map<std::string, std::shared_ptr<NetPlayerInfo>>;
    using AIMap = std::map<std::string, std::shared_ptr<AccountData>>;
    using OwnRecordDone = std::function<void(std::shared_ptr<NetPlayerInfo>)>;

    // Becomes the context's controller and the connection's receiver. The account model gives this client's id,
    // summary and session; the link is where the net id, the level design and the hand-over live.
    LobbyControl(std::shared_ptr<ILobbyControlContext> inContext, Net::IConnection* inConnection,
                 RoomNetworkManager* inLink, AccountManager* inAccount);
    ~LobbyControl() override;
    LobbyControl(const LobbyControl&) = delete;
    LobbyControl& operator=(const LobbyControl&) = delete;

    // None before the room server answered create or join, and again after this client was removed.
    std::shared_ptr<Game::RoomInfo> RoomInfo;
    bool IsRoomMaster = false;
    std::string PVERoomID;
    std::shared_ptr<ILobbyControlContext> Context;
    // Shared with the battle controller after the hand-over.
    std::shared_ptr<MemberMap> NetPlayerInfoMap;
    std::shared_ptr<AIMap> AIAccountDataMap;
    // Run once when the connection closes, then cleared.
    std::function<void()> DisconnectCallback;
    Net::IConnection* Connection = nullptr;
    // The first error the connection reported (the cause of a close that follows it); empty while none came.
    std::string CloseCause;
    // The room server's text of a refused join ("JoinErr"); empty while none came.
    std::string JoinError;
    // The AI member lists ("AIData") received, empty ones included.
    std::size_t AIReplies = 0;

    // ---- requests ----
    void CreateRoom(const std::string& inSceneID, bool inAutoMatch);
    void CreatePVERoom(const std::string& inBossID, const std::string& inSceneID, bool inAutoMatch);
    void Join(const std::string& inSceneID, const std::string& inRoomID);
    void PlayerReady();
    void SetAutoMatch(bool inAutoMatch);
    void ChangeAutoMatchSetting(bool inAutoMatch);
    void StartRoom();
    void StartPVERoom(const std::string& inRoomID);
    void ResponseRoomStart(bool inCanStart);
    void StartQueryAI();
    // This client's record must be in the map (after entering a room); without one nothing happens (logged).
    void ChangeRoles(const std::vector<std::string>& inRoleIDs);
    // Close, then remove, then at most four polls, then closes the connection.
    void LeaveRoom();

    // The account model this client speaks for.
    AccountManager* Account() const { return account_; }
    std::shared_ptr<NetPlayerInfo> GetPlayerInfo() const;
    bool IsInRoom() const;
    std::string NetID() const;
    void SetNetID(const std::string& inNetID);
    // The link is being destroyed: while connected, the context hears OnDisconnect.
    void OnDestroy();
    static void OnContextDisable() {}

    // Builds this client's member record for the scene (the king fight scene when empty) from the account and
    // the line-up of the team-selection screen (no roles without the screen); `done` runs when it is built,
    // possibly on a later frame, and never after this controller is gone.
    void BuildOwnRecord(const std::string& inSceneID, const std::string& inBossID, OwnRecordDone inDone);

    // ---- connection events ----
    void OnDataReceive(Net::IConnection& inConnection, const nlohmann::ordered_json& inData) override;
    void OnConnectionClosed(Net::IConnection& inConnection) override;
    void OnConnectionError(Net::IConnection& inConnection, const std::string& inError) override;

private:
    std::string AccountID() const;
    void Send(const nlohmann::ordered_json& inMessage);
    void HandleKey(const std::string& inKey, const nlohmann::ordered_json& inData);
    void EnterRoom(const nlohmann::ordered_json& inRoom, bool inBossRoom);
    void HandOver(const nlohmann::ordered_json& inData);
    void RemoveMember(const std::string& inID);

    eng::Ref<RoomNetworkManager> link_;
    AccountManager* account_ = nullptr;
};

} // namespace Game::GNET
