/*
 * Runs a client's time in the lobby: it asks the room server to create, join or start a room and
 * mirrors what the server answers. Each create or join request goes through BuildOwnRecord, which
 * gathers the player's roles before anything is sent. Replies arrive in OnDataReceive, which
 * passes their keys to HandleKey in a fixed order; that updates RoomInfo and NetPlayerInfoMap and
 * notifies Context. A start message ends in HandOver, where RoomControl takes the connection and
 * this controller is retired. The controller must be owned by a shared_ptr, since callbacks hold
 * it weakly.
 */
#include "rooms/LobbyControl.h"

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountDataList.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/RoleData.h"
#include "core/ClientServices.h"
#include "core/ui/ConnectionUI.h"
#include "engine/base/Log.h"
#include "net/http/WWWManager.h"
#include "net/json/JsonSerializer.h"
#include "net/socket/IConnection.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/ILobbyControlContext.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/RoomServerVersion.h"
#include "rooms/data/NetPlayerInfo.h"
#include "rooms/data/RoomInfo.h"
#include "stage/StageEntry.h"

namespace Game::GNET {

using nlohmann::ordered_json;

namespace {

// The text form the protocol reads ids and level designs in.
std::string TextOf(const ordered_json& value) {
    // dump() would leave quotes around a string, so strings are taken raw; a number such as 7
    // becomes the text 7.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// JSON booleans, numbers and the texts "true"/"false".
bool FlagOf(const ordered_json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    // Other texts, "1" included, are refused with an exception, which ends the handling of the
    // message in OnDataReceive.
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text == "true" || text == "True") return true;
        if (text == "false" || text == "False") return false;
    }
    throw std::invalid_argument("not a flag: " + value.dump());
}

std::shared_ptr<SceneStaticData> KingFightScene() {
    const auto rows = SceneStaticData::GetStaticDataByType(SceneStaticData::eType::KingFight, "");
    return rows.empty() ? nullptr : rows.front();
}

ordered_json RecordJson(const NetPlayerInfo& record) {
    return JsonSerializer::SerializeToJson(record);
}

} // namespace

LobbyControl::LobbyControl(std::shared_ptr<ILobbyControlContext> inContext, Net::IConnection* inConnection,
                           RoomNetworkManager* inLink, AccountManager* inAccount)
    : Context(std::move(inContext)), NetPlayerInfoMap(std::make_shared<MemberMap>()),
      AIAccountDataMap(std::make_shared<AIMap>()), Connection(inConnection), link_(inLink), account_(inAccount) {
    if (Context) Context->SetLobbyControl(this);
    if (Connection) Connection->SetContext(this);
}

LobbyControl::~LobbyControl() {
    // Both links are cleared only while they still point here, so a controller that has since
    // registered itself is left in place.
    if (Connection && Connection->Context() == this) Connection->SetContext(nullptr);
    if (Context && Context->GetLobbyControl() == this) Context->SetLobbyControl(nullptr);
}

std::string LobbyControl::AccountID() const {
    const auto data = account_ ? account_->AccountData : nullptr;
    return data && data->Info ? data->Info->_id.value_or("") : std::string();
}

void LobbyControl::Send(const ordered_json& inMessage) {
    // Without a connection the message is dropped silently, so the requests make no check of their
    // own.
    if (Connection) Connection->Send(inMessage);
}

std::string LobbyControl::NetID() const {
    return link_ ? link_->NetID : std::string();
}

void LobbyControl::SetNetID(const std::string& inNetID) {
    if (link_) link_->NetID = inNetID;
}

std::shared_ptr<NetPlayerInfo> LobbyControl::GetPlayerInfo() const {
    // The map is keyed by account id, so this finds nothing until EnterRoom or a member message
    // has stored this client's record.
    const auto it = NetPlayerInfoMap->find(AccountID());
    return it == NetPlayerInfoMap->end() ? nullptr : it->second;
}

bool LobbyControl::IsInRoom() const {
    // BuildOwnRecord makes a RoomInfo without setting its ID before the server has answered, so
    // the pointer alone does not mean a room was entered.
    return RoomInfo && !RoomInfo->ID.empty();
}

// ---- this client's record ----

void LobbyControl::BuildOwnRecord(const std::string& inSceneID, const std::string& inBossID, OwnRecordDone inDone) {
    // Builds a provisional room for a first request. When RoomInfo is already set, as in the call
    // from EnterRoom, both id arguments are ignored and the roles are chosen for the room's own
    // scene.
    if (!RoomInfo) {
        RoomInfo = std::make_shared<Game::RoomInfo>();
        if (!inSceneID.empty()) {
            RoomInfo->SceneID = inSceneID;
        } else if (const auto king = KingFightScene()) {
            RoomInfo->SceneID = king->ID;
        }
        RoomInfo->BossID = inBossID;
    }
    // The request callbacks capture a bare this. They run only inside finish, after lock() has
    // succeeded, so a controller destroyed before the roles arrive sends nothing and the callbacks
    // never touch it.
    std::weak_ptr<LobbyControl> weak = weak_from_this();
    auto finish = [weak, done = std::move(inDone)](std::vector<std::shared_ptr<RoleData>> roles) {
        auto self = weak.lock();
        if (!self) return;
        auto record = std::make_shared<NetPlayerInfo>();
        const auto data = self->account_ ? self->account_->AccountData : nullptr;
        if (data) record->SetInfo(*data, roles);
        record->Session = WWWManager::GetSessionID(record->AID);
        record->IsMaster = self->IsRoomMaster;
        if (done) done(record);
    };
    ClientServices::Current().Get<StageEntry>().TeamRolesFor(RoomInfo ? RoomInfo->SceneStaticData() : nullptr,
                                                             std::move(finish));
}

// ---- requests ----

void LobbyControl::CreateRoom(const std::string& inSceneID, bool inAutoMatch) {
    BuildOwnRecord(inSceneID, {}, [this, inSceneID, inAutoMatch](std::shared_ptr<NetPlayerInfo> record) {
        Send(ordered_json{{CreateRoomKey, inSceneID},
                          {"AID", AccountID()},
                          {PlayerRoomDataKey, RecordJson(*record)},
                          {RoomServerVersion::Key, std::string(RoomServerVersion::Value())},
                          {MatchRoomManager::AutoMatchKey, inAutoMatch}});
    });
}

void LobbyControl::CreatePVERoom(const std::string& inBossID, const std::string& inSceneID, bool inAutoMatch) {
    eng::log::Info("CreatePVERoom");
    eng::log::Info("CreatePVENetPlayerInfo");
    BuildOwnRecord(inSceneID, inBossID,
                   [this, inBossID, inSceneID, inAutoMatch](std::shared_ptr<NetPlayerInfo> record) {
                       Send(ordered_json{{CreatePVERoomKey, inBossID},
                                         {SceneKey, inSceneID},
                                         {"AID", AccountID()},
                                         {PlayerRoomDataKey, RecordJson(*record)},
                                         {RoomServerVersion::Key, std::string(RoomServerVersion::Value())},
                                         {MatchRoomManager::AutoMatchKey, inAutoMatch}});
                   });
}

void LobbyControl::Join(const std::string& inSceneID, const std::string& inRoomID) {
    BuildOwnRecord(inSceneID, {}, [this, inRoomID](std::shared_ptr<NetPlayerInfo> record) {
        Send(ordered_json{{JoinRoomKey, inRoomID},
                          {"AID", AccountID()},
                          {RoomServerVersion::Key, std::string(RoomServerVersion::Value())},
                          {PlayerRoomDataKey, RecordJson(*record)}});
    });
}

void LobbyControl::PlayerReady() {
    Send(ordered_json{{IsPlayerReadyKey, true}});
}

void LobbyControl::SetAutoMatch(bool inAutoMatch) {
    // Only tells the server; RoomInfo->AutoMatch changes when a message with this key comes in, or
    // through ChangeAutoMatchSetting, which sends nothing.
    Send(ordered_json{{MatchRoomManager::AutoMatchKey, inAutoMatch}});
}

void LobbyControl::ChangeAutoMatchSetting(bool inAutoMatch) {
    if (RoomInfo) RoomInfo->AutoMatch = inAutoMatch;
}

void LobbyControl::StartRoom() {
    const auto scene = RoomInfo ? RoomInfo->SceneStaticData() : nullptr;
    // The starting client draws the level design and keeps it on the link; HandOver later
    // overwrites it with the design in the server's start message. An unknown scene sends an empty
    // text.
    const std::string design = scene ? scene->RandomLevelDesign() : std::string();
    if (link_) link_->NowLevelDesign = design;
    Send(ordered_json{{RoomStartKey, design}});
}

void LobbyControl::StartPVERoom(const std::string& inRoomID) {
    const auto scene = RoomInfo ? RoomInfo->SceneStaticData() : nullptr;
    const std::string design = scene ? scene->RandomLevelDesign() : std::string();
    if (link_) link_->NowLevelDesign = design;
    Send(ordered_json{{RoomStartKey, design}, {PVERoomIDKey, inRoomID}});
}

void LobbyControl::ResponseRoomStart(bool inCanStart) {
    Send(ordered_json{{ResponseRoomStartKey, inCanStart}});
}

void LobbyControl::StartQueryAI() {
    Send(ordered_json{{MatchRoomManager::GetAIKey, true}});
}

void LobbyControl::ChangeRoles(const std::vector<std::string>& inRoleIDs) {
    const auto own = GetPlayerInfo();
    if (!own) {
        eng::log::Error("room: ChangeRoles without this client's record in the room");
        return;
    }
    own->RoleIDs = inRoleIDs;
    if (Context) Context->OnNetRefreshList();
    if (Connection) Send(ordered_json{{RolesKey, inRoleIDs}});
}

void LobbyControl::LeaveRoom() {
    eng::log::Info("LeaveRoom()");
    Send(ordered_json{{CloseKey, 1}});
    Send(ordered_json{{RemoveKey, 1}});
    // Up to four polls give the connection a chance to process the two messages before it is
    // closed. OnConnectionClosed sets Connection to null, so the pointer is tested before each
    // poll and again before Close.
    for (int i = 0; i < 4 && Connection && Connection->IsConnected(); ++i)
        Connection->Poll();
    if (Connection) Connection->Close();
}

void LobbyControl::OnDestroy() {
    // After a completed HandOver or OnConnectionClosed the connection pointer is null, so Context
    // gets no disconnect for a hand-over and no second one for a closed link.
    if (Context && Connection) Context->OnDisconnect();
}

// ---- received messages ----

void LobbyControl::OnDataReceive(Net::IConnection&, const ordered_json& inData) {
    // Each key is looked at independently, in this order; a failing key ends the message there.
    static constexpr const char* kOrder[] = {GetNetIDKey,
                                             CreateRoomKey,
                                             CreatePVERoomKey,
                                             JoinRoomKey,
                                             PlayerRoomDataKey,
                                             RemoveKey,
                                             RoomStartKey,
                                             RolesKey,
                                             AskRoomStartKey,
                                             JoinRoomErrorKey,
                                             RoomControl::RoomMasterKey,
                                             MatchRoomManager::AutoMatchKey,
                                             MatchRoomManager::AIDatasKey};
    std::weak_ptr<LobbyControl> weak = weak_from_this();
    // The order matters when a message carries several keys: the net id is stored first, so a
    // removal or room-master key in the same message is compared with the new id, and a room is
    // entered before member records are read.
    for (const char* key : kOrder) {
        // The response key has no entry of its own in the list; it shares the AskRoomStartKey
        // branch, where the ask wins if both are present.
        const bool carries =
            inData.contains(key) || (key == std::string_view(AskRoomStartKey) && inData.contains(ResponseRoomStartKey));
        if (!carries) continue;
        // Missing companion keys and unreadable values surface as exceptions. Keys handled before
        // the failing one keep their effect.
        try {
            HandleKey(key, inData);
        } catch (const std::exception& e) {
            eng::log::Error("room: the lobby message stopped at \"{}\": {}", key, e.what());
            return;
        }
        // Every key of the message is read in one pass: after a hand-over or a close the controller still takes
        // the rest (the maps it shares with the battle controller among them); only its own end stops the pass.
        if (weak.expired()) return;
    }
}

void LobbyControl::HandleKey(const std::string& inKey, const ordered_json& inData) {
    if (inKey == GetNetIDKey) {
        SetNetID(TextOf(inData.at(GetNetIDKey)));
        if (Context) Context->OnNetConnect();
    } else if (inKey == CreateRoomKey) {
        // Set before EnterRoom, whose callback reads the flag to choose between OnNetCreateRoom
        // and OnNetJoinRoom.
        IsRoomMaster = true;
        EnterRoom(inData.at(CreateRoomKey), false);
    } else if (inKey == CreatePVERoomKey) {
        IsRoomMaster = true;
        eng::log::Info("OnPVENetEnterRoom");
        EnterRoom(inData.at(CreatePVERoomKey), true);
    } else if (inKey == JoinRoomKey) {
        EnterRoom(inData.at(JoinRoomKey), false);
    } else if (inKey == PlayerRoomDataKey) {
        auto record = JsonSerializer::Deserialize<NetPlayerInfo>(inData.at(PlayerRoomDataKey));
        if (!record) throw std::invalid_argument("a member record that does not read");
        // Only this client's own record holds a game-server session: another member's loses one it carries, and
        // the own record keeps its session when the room server's copy (which never carries one) replaces it.
        if (record->AID != AccountID()) {
            record->Session.reset();
        } else if (const auto held = GetPlayerInfo(); held && !record->Session) {
            record->Session = held->Session;
        }
        (*NetPlayerInfoMap)[record->AID] = record;
        if (Context) Context->OnNetRefreshList();
    } else if (inKey == RemoveKey) {
        RemoveMember(TextOf(inData.at(RemoveKey)));
    } else if (inKey == RoomStartKey) {
        HandOver(inData);
    } else if (inKey == RolesKey) {
        const std::string id = TextOf(inData.at(PlayerIDKey));
        const auto it = NetPlayerInfoMap->find(id);
        // Roles for a member not in the map are ignored; returning here does not stop the
        // message's remaining keys.
        if (it == NetPlayerInfoMap->end()) return;
        it->second->SetRoles(inData.at(RolesKey));
        if (Context) Context->OnNetRefreshList();
    } else if (inKey == AskRoomStartKey) {
        if (inData.contains(AskRoomStartKey)) {
            eng::log::Info("OnAskStartRoom");
            if (Context) Context->OnAskStartRoom();
        } else {
            const bool canStart = FlagOf(inData.at(ResponseRoomStartKey));
            if (Context) Context->OnNetResponseRoomStart(canStart);
        }
    } else if (inKey == JoinRoomErrorKey) {
        eng::log::Info("JoinRoomError");
        // Stored before the notification so that Context can read the reason.
        JoinError = TextOf(inData.at(JoinRoomErrorKey));
        if (Context) Context->OnNetJoinError();
        Send(ordered_json{{CloseKey, 1}});
    } else if (inKey == RoomControl::RoomMasterKey) {
        // The key names the new master by net id; a message naming another client leaves the flag
        // as it is.
        if (TextOf(inData.at(RoomControl::RoomMasterKey)) != NetID()) return;
        IsRoomMaster = true;
        if (Context) Context->OnSetRoomMaster();
    } else if (inKey == MatchRoomManager::AutoMatchKey) {
        const bool autoMatch = FlagOf(inData.at(MatchRoomManager::AutoMatchKey));
        if (RoomInfo) RoomInfo->AutoMatch = autoMatch;
    } else if (inKey == MatchRoomManager::AIDatasKey) {
        const auto list = JsonSerializer::Deserialize<AccountDataList>(inData.at(MatchRoomManager::AIDatasKey));
        if (!list) throw std::invalid_argument("an AI list that does not read");
        eng::log::Info("OnAIs : {}", list->Datas.size());
        // Counts replies rather than entries, so an empty list counts too.
        ++AIReplies;
        for (const auto& ai : list->Datas)
            if (ai && ai->Info) (*AIAccountDataMap)[ai->Info->_id.value_or("")] = ai;
    }
}

void LobbyControl::RemoveMember(const std::string& inID) {
    // This client's removal is recognised by net id and empties the whole room state, while the
    // map below is keyed by account id. The empty check matters before a net id is assigned, when
    // an empty id would otherwise match.
    if (!inID.empty() && inID == NetID()) {
        NetPlayerInfoMap->clear();
        IsRoomMaster = false;
        RoomInfo.reset();
        if (Context) Context->OnNetLeaveRoom();
        return;
    }
    NetPlayerInfoMap->erase(inID);
    if (Context) Context->OnNetRefreshList();
}

void LobbyControl::EnterRoom(const ordered_json& inRoom, bool inBossRoom) {
    auto room = JsonSerializer::Deserialize<Game::RoomInfo>(inRoom);
    if (!room) throw std::invalid_argument("a room description that does not read");
    // Replaced before BuildOwnRecord, which would otherwise set up a provisional room and pick
    // roles for that.
    RoomInfo = room;
    BuildOwnRecord(room->SceneID, inBossRoom ? room->BossID : std::string(),
                   [this](std::shared_ptr<NetPlayerInfo> record) {
                       (*NetPlayerInfoMap)[record->AID] = record;
                       // ChangeRoles finds the record through the map, so it has to be stored
                       // first; the call also sends the chosen roles to the server ahead of the
                       // Context notification.
                       ChangeRoles(record->RoleIDs);
                       if (!Context) return;
                       if (IsRoomMaster) {
                           Context->OnNetCreateRoom();
                       } else {
                           Context->OnNetJoinRoom();
                       }
                   });
}

void LobbyControl::HandOver(const ordered_json& inData) {
    // Both values are read before anything changes: if either key is missing, at() throws and the
    // controller keeps the room and the connection.
    const std::string design = TextOf(inData.at(RoomStartKey));
    const std::string bossRoom = TextOf(inData.at(PVERoomIDKey));
    if (Context) Context->OnStartEnterRoomScene();
    PVERoomID = bossRoom;
    RoomNetworkManager* link = link_.Get();
    if (!link) return;
    link->NowLevelDesign = design;
    // The battle controller takes the connection and the room; this controller is done.
    RoomControl* battle = link->gameObject().AddComponent<RoomControl>();
    // Has to run while this controller still holds the connection. Clearing Connection afterwards
    // keeps OnDestroy from reporting a disconnect and the destructor from touching a link that now
    // belongs to the battle.
    battle->TakeOver(*this);
    link->RoomControl.Reset(battle);
    Net::IConnection* connection = Connection;
    Connection = nullptr;
    (void)connection;
    // Copied to a local because RetireLobbyControl may destroy this controller; nothing after it
    // uses a member.
    const auto scene = RoomInfo ? RoomInfo->SceneStaticData() : nullptr;
    link->RetireLobbyControl();
    ClientServices::Current().Get<StageEntry>().EnterWithTeamScreen(scene);
}

void LobbyControl::OnConnectionClosed(Net::IConnection&) {
    ConnectionUI::Hide("");
    // Cleared before the notifications, so that an OnDestroy triggered by them does not report the
    // disconnect again.
    Connection = nullptr;
    // Kept alive through the sequence: the link lets go of this controller when it is destroyed.
    auto self = shared_from_this();
    if (RoomNetworkManager* link = link_.Get()) link->OnDisconnection();
    if (Context) Context->OnDisconnect();
    if (DisconnectCallback) {
        // Moved out and cleared first, so the callback runs once and may install a new one.
        auto callback = std::move(DisconnectCallback);
        DisconnectCallback = nullptr;
        callback();
    }
}

void LobbyControl::OnConnectionError(Net::IConnection&, const std::string& inError) {
    eng::log::Error("room link: {}", inError);
    // The first error is kept as the cause; later ones are only logged.
    if (CloseCause.empty()) CloseCause = inError;
}

} // namespace Game::GNET
