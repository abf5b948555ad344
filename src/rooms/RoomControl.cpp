/*
 * Runs one client's side of a room battle: it keeps a table from object id to networked object and
 * holds it in step with the other members through JSON messages. Own objects enter the table
 * through Spawn, peers' objects through BuildRemoteObject, and both leave it on a destroy message,
 * a member's departure or the end of the link. The order of calls matters: TakeOver supplies the
 * connection and the members, OnLevelInit then picks the battle policy, and until a policy exists
 * received messages are dropped. Incoming data passes from OnDataReceive to Dispatch and on to the
 * table, a component or the policy, while outgoing data leaves through Send. Callbacks that may
 * run later hold a Ref to the controller and test it before use.
 */
#include "rooms/RoomControl.h"

#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterData.h"
#include "character/data/RoleData.h"
#include "combat/CharacterControl.h"
#include "combat/FSMAIControl.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ExceptionHelper.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "net/socket/IConnection.h"
#include "presentation/HelpersControl.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetSkillCharacter.h"
#include "rooms/KingBattlePanel.h"
#include "rooms/LobbyControl.h"
#include "rooms/NetBattleMessagePanel.h"
#include "rooms/NetComponent.h"
#include "rooms/NetworkControl.h"
#include "rooms/PVEBattlePolicy.h"
#include "rooms/PVP1V1BattlePolicy.h"
#include "rooms/PVPBattlePolicy.h"
#include "rooms/RoomBattlePolicy.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/NetCharacterInfo.h"
#include "rooms/data/NetPlayerInfo.h"
#include "rooms/data/RoomInfo.h"
#include "social/data/PVERankDataList.h"
#include "stage/BattleStageControl.h"
#include "stage/StageOutcomes.h"

namespace Game {

using nlohmann::ordered_json;

namespace {

// The single slot behind Instance(). As a function-local static it is built on first use, so it is
// ready whenever the first controller is constructed.
eng::Ref<RoomControl>& CurrentRoomControl() {
    static eng::Ref<RoomControl> instance;
    return instance;
}

// Gives ids one text form whatever their JSON type: the string "5" and the number 5 both yield 5
// without quotes, so either finds the same table key.
std::string TextOf(const ordered_json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// A whole number given as a JSON integer or as decimal text; none for anything else.
std::optional<long long> IntegerOf(const ordered_json& value) {
    if (value.is_number_integer()) return value.get<long long>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    long long parsed = 0;
    // The whole text must be consumed: "12" gives 12, while "12a" stops before the end and gives
    // none. Leading spaces or a plus sign are refused by from_chars, and a value too large for
    // long long comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return parsed;
}

} // namespace

// The newest controller takes the live slot from any earlier one. The ranking starts as an empty
// list object, so it can be read before the server's answer arrives, or if none does.
RoomControl::RoomControl() : PVERankDataList(std::make_shared<Game::PVERankDataList>()) {
    CurrentRoomControl().Reset(this);
}

RoomControl::~RoomControl() = default;

RoomControl* RoomControl::Instance() {
    return CurrentRoomControl().Get();
}

std::string RoomControl::NetID() {
    RoomNetworkManager* link = RoomNetworkManager::Instance();
    return link ? link->NetID : std::string();
}

// The maps are shared pointers, so both controllers look at the same members; a change made
// through one is seen through the other.
void RoomControl::TakeOver(GNET::LobbyControl& inLobby) {
    RoomInfo = inLobby.RoomInfo;
    NetPlayerInfoMap = inLobby.NetPlayerInfoMap;
    AIAccountDataMap = inLobby.AIAccountDataMap;
    PVERoomID = inLobby.PVERoomID;
    Connection = inLobby.Connection;
    // From here on the connection reports its data, closing and errors to this object.
    // OnLinkDestroy undoes this, since the connection must not keep a pointer to a destroyed
    // controller.
    if (Connection) Connection->SetContext(this);
    const auto scene = RoomInfo ? RoomInfo->SceneStaticData() : nullptr;
    const RoomNetworkManager* link = gameObject().GetComponent<RoomNetworkManager>();
    AccountManager* account = link ? link->Account : nullptr;
    // The ranking is asked for only when the scene is co-operative and the link has an account to
    // ask with; the takeover itself is already complete at this point.
    if (!scene || !scene->IsPVE() || !account) return;
    ClientServices::Current().Get<StageOutcomes>().QueryRoomRanks(
        *account, PVERoomID,
        [self = eng::Ref<RoomControl>(this)](std::shared_ptr<WWWError>, std::shared_ptr<Game::PVERankDataList> ranks) {
            // The answer may come after the battle is gone, hence the check of the Ref. A failed
            // query without a list leaves the empty one from the constructor in place.
            if (RoomControl* control = self.Get(); control && ranks) control->PVERankDataList = std::move(ranks);
        });
}

// The birth callback is installed before the policy is chosen, so a monster born while the policy
// starts is already reported to OnMonsterBorn.
void RoomControl::OnLevelInit() {
    IsLevelInit = true;
    eng::log::Info("room: the level is set up");
    if (BattleStageControl* stage = BattleStageControl::Instance())
        stage->MonsterBornCallback = [self = eng::Ref<RoomControl>(this)](CharacterControl* monster) {
            if (RoomControl* control = self.Get()) control->OnMonsterBorn(monster);
        };
    ChoosePolicy();
}

// The first matching kind wins. Where none matches, BattlePolicy stays empty, and OnDataReceive
// then ignores every message of the battle.
void RoomControl::ChoosePolicy() {
    const auto scene = RoomInfo ? RoomInfo->SceneStaticData() : nullptr;
    if (!scene) {
        eng::log::Warning("room: the battle's scene {} is unknown: no battle rules", RoomInfo ? RoomInfo->SceneID : "");
        return;
    }
    // Each policy is in place before its creation sequence runs, so that what it binds reaches it.
    if (scene->IsKingPVP()) {
        auto policy = std::make_shared<PVPBattlePolicy>(*this);
        BattlePolicy = policy;
        policy->Start();
    } else if (scene->IsPVE() || scene->IsAbyss()) {
        // The abyss layers' rows name no activity, so they are no co-operative scene by their activity; their solo
        // room fights by the same rules.
        auto policy = std::make_shared<PVEBattlePolicy>(*this);
        BattlePolicy = policy;
        policy->Start();
    } else if (scene->IsPVP1V1()) {
        auto policy = std::make_shared<PVP1V1BattlePolicy>(*this);
        BattlePolicy = policy;
        policy->Start();
    } else {
        eng::log::Info("room: scene {} has no battle rules", scene->ID);
    }
}

// The member's net id is the prefix, which keeps ids of different members apart without asking the
// server. With net id "p7" the first two objects are "p7_1" and "p7_2"; the counter is not reset
// here, so an id is not handed out twice by one controller.
std::string RoomControl::GetNewID() {
    ++NetGenID;
    return NetID() + "_" + std::to_string(NetGenID);
}

// Creates and registers an object of this client but sends nothing itself; SerializeToServer
// builds the announcement. The caller still has to bind a fighter to the result.
NetworkControl* RoomControl::Spawn(long long inTemplateIndex) {
    RoomNetworkManager* link = RoomNetworkManager::Instance();
    if (!link || inTemplateIndex < 0 || inTemplateIndex >= static_cast<long long>(link->NetObjectTemplates.size())) {
        eng::log::Error("room: no networked template {}", inTemplateIndex);
        return nullptr;
    }
    const std::string& path = link->NetObjectTemplates[static_cast<std::size_t>(inTemplateIndex)];
    const auto source = eng::Resources::LoadTemplate(path);
    eng::GameObject* object = source ? eng::Instantiate(*source) : nullptr;
    NetworkControl* net = object ? object->GetComponent<NetworkControl>() : nullptr;
    if (!net) {
        eng::log::Error("room: the networked template {} has no NetworkControl", path);
        // The instance already exists in the scene although it is unusable, so it has to be
        // destroyed here; nothing else holds it.
        if (object) eng::Destroy(object);
        return nullptr;
    }
    // Both ids are set before Init, so whatever Init sets up already sees the object's final
    // identity.
    net->NetObjectID = GetNewID();
    net->NetID = NetID();
    net->Init();
    NetworkControlMap[net->NetObjectID].Reset(net);
    // Marks the object as one made by this client. BuildRemoteObject leaves the flag untouched for
    // the peers' objects.
    net->IsServer = true;
    return net;
}

// A null fighter creates nothing. The networked object is returned even when its template carries
// no GNetCharacter, in which case no fighter is bound to it.
NetworkControl* RoomControl::InitPlayerCharacter(CharacterControl* inFighter) {
    if (!inFighter) return nullptr;
    NetworkControl* net = Spawn(0);
    GNetCharacter* character = net ? net->gameObject().GetComponent<GNetCharacter>() : nullptr;
    if (character) character->InitMainLocalPlayer(inFighter);
    return net;
}

void RoomControl::SpawnMonster(CharacterControl* inMonster) {
    if (!inMonster) return;
    NetworkControl* net = Spawn(0);
    if (GNetCharacter* character = net ? net->gameObject().GetComponent<GNetCharacter>() : nullptr)
        character->InitServerMonster(inMonster);
}

// Builds the message that BuildRemoteObject reads on the other clients, for example
// {"SpawnID":"p7_1","Index":0,"NID":"p7","Serial":[...]}. The index is fixed at 0, the template
// that the spawns in this class use.
void RoomControl::SerializeToServer(NetworkControl& inNet) {
    eng::log::Info("spawn ID:{}", inNet.NetObjectID);
    ordered_json message{{SpawnIDKey, inNet.NetObjectID}, {NetObjIndexKey, 0}, {NetIDKey, NetID()}};
    if (!inNet.NetComponents.empty()) {
        ordered_json serial = ordered_json::array();
        // The receiver matches states to components by position, so an empty reference still adds
        // an empty object; leaving it out would shift each later state onto the wrong component.
        for (const auto& component : inNet.NetComponents)
            serial.push_back(component ? component->OnSerialize() : ordered_json::object());
        message[SerializeKey] = std::move(serial);
    }
    Send(message);
}

// Own fighters are bound in the order main, partner, helpers, and each gets its own networked
// object, so the numbers in their ids follow that order.
void RoomControl::StartProcessNetMainPlayer() {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (stage) {
        InitPlayerCharacter(stage->MainPlayerControl.Get());
        if (stage->HelperControl) InitPlayerCharacter(stage->HelperControl.Get());
        if (HelpersControl* helpers = stage->HelpersControl.Get())
            for (const auto& helper : helpers->Helpers)
                if (helper) InitPlayerCharacter(helper.Get());
        // A team switch: the newly visible fighter tells the room which one it replaces.
        stage->ChangeCharacterCallback = [](CharacterControl* previous, CharacterControl* visible) {
            GNetCharacter* link = visible ? visible->GNetCharacter.Get() : nullptr;
            if (GNetSkillCharacter* skills = NetSkillCharacterOf(link))
                skills->CmdChangeRole(previous ? previous->GNetCharacter.Get() : nullptr);
        };
    }
    // Sent after the fighters are bound, and also when there is no stage. A receiving Dispatch
    // only logs this key before handing the message to its policy.
    Send(ordered_json{{NewConnectionNetIDKey, NetID()}});
}

void RoomControl::PrcoessAIPlayers(std::function<void()> inCallback) {
    // Drops AI accounts whose member is no longer in the room. The at() lookup below relies on it,
    // and so does the count that decides when the callback runs. The map is shared with the lobby,
    // so the entries vanish there too.
    if (AIAccountDataMap && NetPlayerInfoMap)
        std::erase_if(*AIAccountDataMap,
                      [this](const auto& entry) { return !NetPlayerInfoMap->contains(entry.first); });
    if (!AIAccountDataMap || AIAccountDataMap->empty()) {
        if (inCallback) inCallback();
        return;
    }
    // Several fighters are requested and each may arrive later, so they share one callback object
    // that outlives this call.
    auto callback = std::make_shared<std::function<void()>>(std::move(inCallback));
    for (const auto& [id, account] : *AIAccountDataMap) {
        const auto& member = NetPlayerInfoMap->at(id);
        if (!account || !member) continue;
        for (const std::string& roleId : member->RoleIDs) {
            const auto role = account->GetRoleDataByID(roleId);
            if (!role) {
                eng::log::Error("room: AI member {} has no role {}", id, roleId);
                continue;
            }
            CreateAICharacter(id, *account, role->CreateCharacterData(*account), callback);
        }
    }
    eng::log::Info("AI Init OK");
}

// Without a stage, a policy or character data nothing is requested, and the callback is then not
// run from here. The policy must already be chosen because it names the camp.
void RoomControl::CreateAICharacter(const std::string& inAccountID, const AccountData& inAccount,
                                    std::shared_ptr<CharacterData> inData,
                                    const std::shared_ptr<std::function<void()>>& inCallback) {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage || !BattlePolicy || !inData) return;
    const std::string name = inAccount.Info ? inAccount.Info->Name : inAccountID;
    stage->CreateMainCharacterControl(
        std::move(inData), name, nullptr, BattlePolicy->RemotePlayerCamp(),
        [self = eng::Ref<RoomControl>(this), inAccountID, inCallback](CharacterControl* fighter) {
            // The stage hands over the fighter through a callback, by which time the controller
            // may be gone or the creation may have failed.
            RoomControl* control = self.Get();
            if (!control || !fighter) return;
            NetworkControl* net = control->Spawn(0);
            GNetCharacter* character = net ? net->gameObject().GetComponent<GNetCharacter>() : nullptr;
            if (!character) return;
            // The score id is set and the character listed before the fighter is bound, so code
            // that runs during the binding finds both.
            character->Info->ScoreID = inAccountID;
            control->AIPlayers.emplace_back(character);
            character->InitAILocalPlayer(fighter);
            // The fighter that brings the list to the size of the AI account map runs the
            // callback. With two members of one role each, the first gives 1 against 2 and does
            // nothing; the second gives 2 against 2 and runs it.
            if (control->AIAccountDataMap && control->AIPlayers.size() == control->AIAccountDataMap->size() &&
                *inCallback)
                (*inCallback)();
        });
}

void RoomControl::OnMonsterBorn(CharacterControl* inMonster) {
    eng::log::Info("OnMonsterBorn");
    if (!inMonster) return;
    // The monster is recorded on every client, master or not, and before the checks that decide
    // whether it is announced.
    MonsterList.emplace_back(inMonster);
    // Every member's level design runs its waves; the master announces the births. Once the room server has
    // ended the fight nothing more is announced: a member that becomes the master then (the old master left
    // during the end sequence) would otherwise bring the spots' monsters a second time.
    if (BattlePolicy && BattlePolicy->_IsGameOver) return;
    // A monster that already has a networked character is left alone, so it does not get a second
    // object.
    if (IsRoomMaster && !inMonster->GNetCharacter) SpawnMonster(inMonster);
}

GNetCharacter* RoomControl::GetCharacterByObjectID(const std::optional<std::string>& inObjectID) {
    if (!inObjectID) return nullptr;
    RoomControl* control = RoomNetworkManager::GetRoomControl();
    // The fallback iterator only gives both branches one type. It must not be compared with a real
    // map's end, which is why the next line tests control first.
    const auto found = control ? control->NetworkControlMap.find(*inObjectID) : decltype(NetworkControlMap)::iterator{};
    if (!control || found == control->NetworkControlMap.end() || !found->second) {
        eng::log::Error("Character not found {}", *inObjectID);
        return nullptr;
    }
    GNetCharacter* character = found->second->gameObject().GetComponent<GNetCharacter>();
    if (!character) eng::log::Error("NetCharacter not found");
    return character;
}

// Dead references and objects without a GNetCharacter are skipped. The order is that of the id
// text, not of creation: "p7_10" comes before "p7_2".
std::vector<GNetCharacter*> RoomControl::GetAllCharacters() const {
    std::vector<GNetCharacter*> out;
    for (const auto& [id, net] : NetworkControlMap)
        if (net)
            if (GNetCharacter* character = net->gameObject().GetComponent<GNetCharacter>()) out.push_back(character);
    return out;
}

// The flag is stored before the policy is told, so a policy that reads IsRoomMaster in its handler
// sees the new value.
void RoomControl::SetRoomMaster(bool inIsMaster) {
    eng::log::Info("SetRoomMaster");
    IsRoomMaster = inIsMaster;
    if (BattlePolicy) BattlePolicy->OnSetRoomMaster(inIsMaster);
}

void RoomControl::StopAllAI() {
    if (!IsRoomMaster) return;
    for (const auto& player : AIPlayers) {
        CharacterControl* fighter = player ? player->CharacterControl.Get() : nullptr;
        if (!fighter) continue;
        // Only the AI component is destroyed; the fighter itself stays in the scene.
        if (FSMAIControl* ai = fighter->gameObject().GetComponent<FSMAIControl>()) eng::Destroy(ai);
    }
}

void RoomControl::OnGameOver() {
    // GameOverSent is set only if Send found a connection. That means the message was handed over,
    // not that the room has received it.
    if (Send(ordered_json{{GameOverKey, 1}}) && BattlePolicy) BattlePolicy->GameOverSent = true;
}

// The sender is named by account id, not by net id; without a loaded account the id is sent as an
// empty text.
void RoomControl::SendBattleMessage(int inIndex) {
    RoomNetworkManager* link = RoomNetworkManager::Instance();
    const AccountManager* account = link ? link->Account : nullptr;
    std::string id;
    if (account && account->AccountData && account->AccountData->Info)
        id = account->AccountData->Info->_id.value_or("");
    Send(ordered_json{{BattleMessageKey, inIndex}, {BattleMessageNetIDKey, id}});
}

// An object goes if it is marked for destruction by the server and belongs to the given member;
// with no member given, the mark alone decides. Entries whose object is already gone are cleared
// on the way, whoever owned them.
void RoomControl::RemoveNetIDObjects(const std::optional<std::string>& inNetID) {
    std::vector<std::string> gone;
    for (const auto& [id, net] : NetworkControlMap) {
        NetworkControl* control = net.Get();
        if (!control) {
            gone.push_back(id);
            continue;
        }
        if (!control->IsDestroyByServer || (inNetID && control->NetID != *inNetID)) continue;
        gone.push_back(id);
        eng::Destroy(&control->gameObject());
    }
    // Erasing inside the loop above would invalidate its iterator, so the keys are collected
    // first. Erasing a key that has vanished meanwhile does nothing.
    for (const std::string& id : gone)
        NetworkControlMap.erase(id);
}

void RoomControl::ForgetObject(const std::string& inObjectID, const NetworkControl* inNet) {
    const auto found = NetworkControlMap.find(inObjectID);
    // The pointer is compared because the id may by now belong to another object, whose entry has
    // to survive the old one's departure.
    if (found != NetworkControlMap.end() && (!found->second || found->second.Get() == inNet))
        NetworkControlMap.erase(found);
}

bool RoomControl::Send(const ordered_json& inData) {
    RoomNetworkManager* link = RoomNetworkManager::Instance();
    // The link's current connection is preferred; the pointer taken over from the lobby is the
    // fallback when there is no link or it has no connection.
    Net::IConnection* connection = link && link->Connection() ? link->Connection() : Connection;
    if (!connection) return false;
    connection->Send(inData);
    return true;
}

void RoomControl::OnDataReceive(Net::IConnection&, const ordered_json& inData) {
    // Before the level has chosen the rules (and for scenes without any) the battle has not begun.
    if (!BattlePolicy) return;
    try {
        Dispatch(inData);
    } catch (const std::exception& e) {
        eng::log::Error("room: a battle message failed: {}", ExceptionHelper::GetNestExceptionStack(e));
    } catch (...) {
        eng::log::Error("room: a battle message failed: {}",
                        ExceptionHelper::GetNestExceptionStack(std::current_exception()));
    }
}

// Works in two stages. The first acts on the first matching key only; the second runs for every
// object message and gives it either to the master handling or to the policy. A member's departure
// thus removes its objects before the policy hears of it. An exception in the first stage skips
// the second.
void RoomControl::Dispatch(const ordered_json& inData) {
    if (!inData.is_object()) return;
    if (inData.contains(NetworkControl::DestoryIDKey)) {
        const auto found = NetworkControlMap.find(TextOf(inData.at(NetworkControl::DestoryIDKey)));
        if (found != NetworkControlMap.end()) {
            NetworkControl* net = found->second.Get();
            // The entry leaves the table before the object is destroyed, so a lookup made during
            // the destruction no longer finds it.
            NetworkControlMap.erase(found);
            if (net) eng::Destroy(&net->gameObject());
        }
    } else if (inData.contains(SpawnIDKey) && inData.contains(NetObjIndexKey) && inData.contains(NetIDKey)) {
        BuildRemoteObject(inData);
    } else if (inData.contains(NewConnectionNetIDKey)) {
        eng::log::Info("{}  NewConnection", TextOf(inData.at(NewConnectionNetIDKey)));
    } else if (inData.contains(DisConnectionNetIDKey)) {
        OnMemberLeft(TextOf(inData.at(DisConnectionNetIDKey)));
    } else if (inData.contains(ComponentIndexKey) && inData.contains(NetObjIDKey)) {
        RouteCommand(inData);
    } else if (inData.contains(BattleMessageKey)) {
        const auto index = IntegerOf(inData.at(BattleMessageKey));
        const std::string sender =
            inData.contains(BattleMessageNetIDKey) ? TextOf(inData.at(BattleMessageNetIDKey)) : std::string();
        // The value is checked before it is narrowed to int; otherwise 4294967297 would turn into
        // 1 and show a different message.
        if (index && *index >= std::numeric_limits<int>::min() && *index <= std::numeric_limits<int>::max())
            ShowBattleMessage(sender, static_cast<int>(*index));
        else
            eng::log::Error("room: a battle message with an unreadable index {}", inData.at(BattleMessageKey).dump());
    }
    if (inData.contains(RoomMasterKey)) {
        // The message carries the master's net id, and each client compares it with its own. The
        // same message therefore raises the flag on one client and clears it on the others.
        SetRoomMaster(TextOf(inData.at(RoomMasterKey)) == NetID());
    } else if (BattlePolicy) {
        BattlePolicy->OnCommand(inData);
    }
}

void RoomControl::ShowBattleMessage(const std::string& inSenderID, int inIndex) {
    // The overlay may have to open first, so the lambda keeps its own copies of the sender and the
    // index. If no overlay or message panel results, the message is dropped.
    KingBattlePanel::GetKingBattlePanel([inSenderID, inIndex](KingBattlePanel* overlay) {
        if (NetBattleMessagePanel* messages = overlay ? overlay->NetBattleMessagePanel.Get() : nullptr)
            messages->OnMessage(inSenderID, inIndex);
    });
}

void RoomControl::BuildRemoteObject(const ordered_json& inData) {
    const std::string id = TextOf(inData.at(SpawnIDKey));
    eng::log::Info("{} Spawn", id);
    // A repeated announcement, or one for an object this client made itself, must not build a
    // second copy or replace the existing one.
    if (NetworkControlMap.contains(id)) return;
    RoomNetworkManager* link = RoomNetworkManager::Instance();
    const auto index = IntegerOf(inData.at(NetObjIndexKey));
    const std::size_t count = link ? link->NetObjectTemplates.size() : 0;
    // Valid indexes run from 0 to count - 1: with one template, 0 is accepted and 1 is dropped.
    // Without a link the count is 0, so every index fails and link is not dereferenced below.
    if (!index || *index < 0 || *index >= static_cast<long long>(count)) {
        eng::log::Error("room: spawn {} names template {} of {}: dropped", id, inData.at(NetObjIndexKey).dump(), count);
        return;
    }
    const std::string& path = link->NetObjectTemplates[static_cast<std::size_t>(*index)];
    const auto source = eng::Resources::LoadTemplate(path);
    eng::GameObject* object = source ? eng::Instantiate(*source) : nullptr;
    NetworkControl* net = object ? object->GetComponent<NetworkControl>() : nullptr;
    if (!net) {
        eng::log::Error("room: spawn {}: the template {} gives no networked object", id, path);
        if (object) eng::Destroy(object);
        return;
    }
    // Unlike in Spawn, both ids come from the message, so all clients know the object by the same
    // id and it counts as its sender's when that member leaves.
    net->NetObjectID = id;
    net->NetID = TextOf(inData.at(NetIDKey));
    net->Init();
    // Registered before the states are read, so a component can already find this object by its id
    // while it deserializes.
    NetworkControlMap[id].Reset(net);
    if (!inData.contains(SerializeKey) || !inData.at(SerializeKey).is_array()) return;
    const ordered_json& serial = inData.at(SerializeKey);
    // Stops at the shorter list: with three states and two components, the third state is ignored.
    // An entry that is not an object is skipped without moving the others.
    for (std::size_t i = 0; i < serial.size() && i < net->NetComponents.size(); ++i)
        if (serial[i].is_object())
            if (NetComponent* component = net->NetComponents[i].Get()) component->OnDeserialize(serial[i]);
}

void RoomControl::RouteCommand(const ordered_json& inData) {
    const auto found = NetworkControlMap.find(TextOf(inData.at(NetObjIDKey)));
    // A command for an object that is not in the table, such as one already destroyed, is ignored
    // without a log entry.
    if (found == NetworkControlMap.end() || !found->second) return;
    NetworkControl* net = found->second.Get();
    const auto index = IntegerOf(inData.at(ComponentIndexKey));
    NetComponent* component =
        index && *index >= std::numeric_limits<int>::min() && *index <= std::numeric_limits<int>::max()
            ? net->ComponentAt(*index)
            : nullptr;
    if (!component) {
        eng::log::Error("room: a command for {} names component {} of {}: dropped", net->NetObjectID,
                        inData.at(ComponentIndexKey).dump(), net->NetComponents.size());
        return;
    }
    component->OnCommand(inData);
}

// The objects are removed first, so this happens even when the member is unknown and no toast can
// be shown. The member's entry stays in the map.
void RoomControl::OnMemberLeft(const std::string& inNetID) {
    RemoveNetIDObjects(inNetID);
    if (!NetPlayerInfoMap) return;
    const auto member = NetPlayerInfoMap->find(inNetID);
    if (member == NetPlayerInfoMap->end() || !member->second) return;
    FloatingUpMessage::ShowMessage(LocalizationText::GetFormat(LeaveTextKey, member->second->Name, 0), false);
}

void RoomControl::OnLinkDestroy() {
    // Reached both from the link's destruction and from this component's own OnDestroy, in either
    // order; the flag lets the cleanup run once.
    if (linkDestroyed_) return;
    linkDestroyed_ = true;
    MonsterList.clear();
    RemoveNetIDObjects(std::nullopt);
    if (BattleStageControl* stage = BattleStageControl::Instance()) stage->MonsterBornCallback = nullptr;
    // The context is cleared only while it is still this controller, so that a later owner of the
    // connection keeps receiving its messages.
    if (Connection && Connection->Context() == this) Connection->SetContext(nullptr);
    Connection = nullptr;
    // A newer controller may already occupy the live slot; it must not be cleared by the old one's
    // departure.
    if (CurrentRoomControl().Get() == this) CurrentRoomControl().Reset();
}

void RoomControl::OnDestroy() {
    OnLinkDestroy();
}

void RoomControl::OnConnectionClosed(Net::IConnection&) {
    ConnectionUI::Hide("");
    // The policy is told before the pointer is dropped and before the link handles the
    // disconnection, so it can settle the battle's state first.
    if (BattlePolicy) BattlePolicy->OnConnectionClosed();
    Connection = nullptr;
    if (auto* link = gameObject().GetComponent<RoomNetworkManager>()) link->OnDisconnection();
}

// An error is only logged; the connection pointer is kept, and letting go of it is left to
// OnConnectionClosed or OnLinkDestroy.
void RoomControl::OnConnectionError(Net::IConnection&, const std::string& inError) {
    eng::log::Error("room link: {}", inError);
}

} // namespace Game
