#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "net/socket/IConnectionContext.h"

namespace Game {

class AccountData;
class NetPlayerInfo;
class RoomBattlePolicy;
class RoomInfo;

namespace GNET {
class LobbyControl;
}

// The battle controller of a room, beside the room link. It takes the link's connection, the room and its members
// over from the lobby controller at the start signal. So far what the level design calls when a room battle's
// level is set up and the end of the connection; the battle messages, the remote players and the first wave land
// with the rooms.
class RoomControl : public eng::Component, public Net::IConnectionContext {
public:
    // The room-server member that names the room master.
    static constexpr const char* RoomMasterKey = "Master";

    std::shared_ptr<Game::RoomBattlePolicy> BattlePolicy;
    // The level design of the room battle has been set up.
    bool IsLevelInit = false;

    // Taken over from the lobby: the room, the member and AI maps (the same maps), the boss-room id, the
    // connection (this becomes its receiver).
    std::shared_ptr<Game::RoomInfo> RoomInfo;
    std::shared_ptr<std::map<std::string, std::shared_ptr<NetPlayerInfo>>> NetPlayerInfoMap;
    std::shared_ptr<std::map<std::string, std::shared_ptr<AccountData>>> AIAccountDataMap;
    std::string PVERoomID;
    Net::IConnection* Connection = nullptr;

    void TakeOver(GNET::LobbyControl& inLobby);
    void OnLevelInit();
    // The link is being destroyed: lets go of the connection.
    void OnLinkDestroy();

    void OnDataReceive(Net::IConnection& inConnection, const nlohmann::ordered_json& inData) override;
    void OnConnectionClosed(Net::IConnection& inConnection) override;
    void OnConnectionError(Net::IConnection& inConnection, const std::string& inError) override;

    std::string_view TypeName() const override { return "RoomControl"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;
};
ENG_REGISTER_COMPONENT(RoomControl)

} // namespace Game
