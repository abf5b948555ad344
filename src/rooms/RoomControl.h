#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "net/socket/IConnectionContext.h"

namespace Game {

class AccountData;
class CharacterControl;
class CharacterData;
class GNetCharacter;
class NetPlayerInfo;
class NetworkControl;
class PVERankDataList;
class RoomBattlePolicy;
class RoomInfo;

namespace GNET {
class LobbyControl;
}

// The battle controller of a room, beside the room link. At the start signal it takes the link's connection, the
// room and its members over from the lobby controller (the member and AI maps are the lobby's own). Once the level
// has chosen the battle's rules it owns the room's networked objects: it spawns and announces this client's, builds
// the peers' from their announcements, routes component commands to their components, follows the room master and
// reports the end of the fight. Every received message is handled inside one guard: a failure is logged and only
// that message is lost. Peer input is checked before it is used: a template "Index" or a component "CI" outside
// its list is logged and the message dropped.
class RoomControl : public eng::Component, public Net::IConnectionContext {
public:
    static constexpr const char* BattleMessageKey = "BMsg";
    static constexpr const char* BattleMessageNetIDKey = "MsgID";
    static constexpr const char* NetIDKey = "NID";
    static constexpr const char* NetObjIDKey = "ID";
    static constexpr const char* SpawnIDKey = "SpawnID";
    static constexpr const char* NetObjIndexKey = "Index";
    static constexpr const char* NewConnectionNetIDKey = "NewID";
    static constexpr const char* DisConnectionNetIDKey = "DisNetID";
    static constexpr const char* SerializeKey = "Serial";
    static constexpr const char* ComponentIndexKey = "CI";
    static constexpr const char* RoomMasterKey = "Master";
    static constexpr const char* GameOverKey = "GOver";
    // The toast shown when a member leaves: {0} the member's name, {1} 0.
    static constexpr const char* LeaveTextKey = "UI_Room_Leave";

    RoomControl();
    ~RoomControl() override;

    // The live battle controller, or none.
    static RoomControl* Instance();
    // The live link's net id; empty without a link.
    static std::string NetID();

    std::shared_ptr<Game::RoomInfo> RoomInfo;
    std::shared_ptr<Game::RoomBattlePolicy> BattlePolicy;
    int NetGenID = 0;
    bool IsRoomMaster = false;
    std::map<std::string, eng::Ref<NetworkControl>> NetworkControlMap;
    std::shared_ptr<std::map<std::string, std::shared_ptr<NetPlayerInfo>>> NetPlayerInfoMap;
    std::shared_ptr<std::map<std::string, std::shared_ptr<AccountData>>> AIAccountDataMap;
    std::vector<eng::Ref<GNetCharacter>> AIPlayers;
    // A co-operative room's damage ranking before this fight, asked of the game server at the start signal.
    std::shared_ptr<Game::PVERankDataList> PVERankDataList;
    std::string PVERoomID;
    Net::IConnection* Connection = nullptr;
    std::vector<eng::Ref<CharacterControl>> MonsterList;
    // The level design of the room battle has been set up.
    bool IsLevelInit = false;

    // The start signal: the connection, the room and its members come from the lobby controller; a co-operative
    // room's damage ranking is asked for.
    void TakeOver(GNET::LobbyControl& inLobby);
    // The battle's level is set up: monsters born from now on are reported here, and the rules are chosen.
    void OnLevelInit();
    // The rules of a scene row: king fight (type 6), co-operative activity, one against one (type 15), else none.
    void ChoosePolicy();

    NetworkControl* InitPlayerCharacter(CharacterControl* inFighter);
    // Binds this player's own fighters (main, stand-by partner, helpers) and tells the room ("NewID").
    void StartProcessNetMainPlayer();
    // Makes the AI members' fighters this client holds; the callback runs once they exist (at once without any).
    void PrcoessAIPlayers(std::function<void()> inCallback);
    // Asks the stage for an AI member's fighter of that data in the remote players' camp and binds it as this
    // client's; the callback runs when there are as many as AI members.
    void CreateAICharacter(const std::string& inAccountID, const AccountData& inAccount,
                           std::shared_ptr<CharacterData> inData,
                           const std::shared_ptr<std::function<void()>>& inCallback);
    // A new own object of the template at that index; none (logged) outside the link's template list.
    NetworkControl* Spawn(long long inTemplateIndex);
    void SpawnMonster(CharacterControl* inMonster);
    void SerializeToServer(NetworkControl& inNet);
    std::string GetNewID();
    void OnMonsterBorn(CharacterControl* inMonster);

    static GNetCharacter* GetCharacterByObjectID(const std::optional<std::string>& inObjectID);
    std::vector<GNetCharacter*> GetAllCharacters() const;

    void SetRoomMaster(bool inIsMaster);
    // The end of the fight: the AI members' fighters lose their AI (room master only).
    void StopAllAI();
    void OnGameOver();
    void SendBattleMessage(int inIndex);
    // Sends a message on the room's connection; false without one.
    bool SendMessage(const nlohmann::ordered_json& inData) { return Send(inData); }
    // Destroys the destroy-by-server objects of that member (of every member without one).
    void RemoveNetIDObjects(const std::optional<std::string>& inNetID);
    // An object going away takes its entry out of the table (only its own entry).
    void ForgetObject(const std::string& inObjectID, const NetworkControl* inNet);
    // The link is being destroyed: the room's objects go and the connection is let go.
    void OnLinkDestroy();

    void OnDataReceive(Net::IConnection& inConnection, const nlohmann::ordered_json& inData) override;
    void OnConnectionClosed(Net::IConnection& inConnection) override;
    void OnConnectionError(Net::IConnection& inConnection, const std::string& inError) override;

    std::string_view TypeName() const override { return "RoomControl"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    void Dispatch(const nlohmann::ordered_json& inData);
    void BuildRemoteObject(const nlohmann::ordered_json& inData);
    void RouteCommand(const nlohmann::ordered_json& inData);
    // A quick battle message goes to the in-room overlay's message panel (the overlay opens when needed).
    void ShowBattleMessage(const std::string& inSenderID, int inIndex);
    void OnMemberLeft(const std::string& inNetID);
    bool Send(const nlohmann::ordered_json& inData);

    bool linkDestroyed_ = false;
};
ENG_REGISTER_COMPONENT(RoomControl)

} // namespace Game
