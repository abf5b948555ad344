/*
 * Links a networked object to the fighter it stands for and carries that fighter's data, skills,
 * damage, role changes, wave switches and daze between server and clients. Start picks the path by
 * NetCharacterType: the local player binds the stage's fighters and sends their data, a remote
 * player gets fighters built from received data, and a remote monster is looked up by name. A Cmd
 * method packs its arguments, InvokeCommand unpacks them on the server and sends the matching Rpc,
 * and InvokeRpc unpacks that and applies it. Writers and readers have to agree on the field order.
 */
#include "rooms/NetCharacter.h"

#include <array>
#include <charconv>
#include <utility>

#include <nlohmann/json.hpp>

#include "character/data/CampEnum.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterControlProxy.h"
#include "combat/CharacterDamageControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/DamageInfo.h"
#include "combat/FSMAIControl.h"
#include "combat/UseSkillInfo.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/multiplayer/NetworkIdentity.h"
#include "engine/multiplayer/NetworkReader.h"
#include "engine/multiplayer/NetworkTransport.h"
#include "engine/multiplayer/NetworkWriter.h"
#include "net/json/JsonCompress.h"
#include "net/json/JsonSerializer.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/BloodControl.h"
#include "presentation/CharacterAnimatorControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/NetMoveCharacter.h"
#include "rooms/NetSkillUseInfo.h"
#include "stage/BattleStageControl.h"
#include "stage/WaveControl.h"

namespace Game {

using eng::mp::NetworkMethodHash;
using eng::mp::NetworkReader;
using eng::mp::NetworkWriter;

namespace {

struct Method {
    std::uint32_t Hash;
    std::string_view Name;
};

// The hash is computed from the class name, the kind and the method name, so changing any of these
// texts changes the id that the other side has to match.
constexpr Method Cmd(std::string_view inName) {
    return {NetworkMethodHash("NetCharacter", "Cmd", inName), inName};
}
constexpr Method Rpc(std::string_view inName) {
    return {NetworkMethodHash("NetCharacter", "Rpc", inName), inName};
}

constexpr Method CmdSetCharacterDataId = Cmd("CmdSetCharacterData");
constexpr Method CmdUseSkillId = Cmd("CmdUseSkill");
constexpr Method CmdDamageId = Cmd("CmdDamage");
constexpr Method CmdChangeRoleId = Cmd("CmdChangeRole");
constexpr Method CmdEnableWaveId = Cmd("CmdEnableWave");
constexpr Method CmdEnterMotionId = Cmd("CmdEnterMotion");
constexpr Method CmdDazeId = Cmd("CmdDaze");
constexpr Method CmdStopDazeId = Cmd("CmdStopDaze");
// HashOf and MethodName search this table. A call named in SendCall or InvokeRpc has to be listed
// here, otherwise HashOf gives 0 for it.
constexpr std::array kMethods{CmdSetCharacterDataId,
                              CmdUseSkillId,
                              CmdDamageId,
                              CmdChangeRoleId,
                              CmdEnableWaveId,
                              CmdEnterMotionId,
                              CmdDazeId,
                              CmdStopDazeId,
                              Rpc("RpcSetCharacterData"),
                              Rpc("RpcUseSkill"),
                              Rpc("RpcOnDamage"),
                              Rpc("RpcChangeRole"),
                              Rpc("RpcEnableWave"),
                              Rpc("RpcEnterMotion"),
                              Rpc("RpcDaze"),
                              Rpc("RpcStopDaze")};

std::uint32_t HashOf(std::string_view inName) {
    for (const Method& method : kMethods)
        if (method.Name == inName) return method.Hash;
    return 0;
}

// A decimal instance id; 0 for an empty or unreadable text.
std::uint32_t InstanceIdOf(const std::string& inText) {
    std::uint32_t id = 0;
    // The whole text has to be a number in range: "42" gives 42, while "42a" stops early, "-1"
    // does not parse and "4294967296" overflows, so all three give 0.
    const auto [end, error] = std::from_chars(inText.data(), inText.data() + inText.size(), id);
    return error == std::errc() && end == inText.data() + inText.size() ? id : 0;
}

// Callers test once after the last argument, so a failure in any of the reads is caught by the one
// check.
bool ReadOk(const NetworkReader& inReader, std::string_view inName) {
    if (!inReader.Failed()) return true;
    eng::log::Error("older room: the arguments of {} could not be read; dropped", inName);
    return false;
}

} // namespace

void NetCharacter::SetIsMonster(bool inValue) {
    isMonster_ = inValue;
    SetDirtyBit(IsMonsterBit);
}

void NetCharacter::SetName(const std::string& inValue) {
    name_ = inValue;
    SetDirtyBit(NameBit);
}

void NetCharacter::SetCharacterData(std::shared_ptr<Game::CharacterData> inData) {
    CharacterData = std::move(inData);
    if (CharacterData) CharacterData->ResetAttribute();
}

void NetCharacter::SetSecondCharacterData(std::shared_ptr<Game::CharacterData> inData) {
    SecondCharacterData = std::move(inData);
    if (SecondCharacterData) SecondCharacterData->ResetAttribute();
}

// The local player is tested first, so it stays LocalPlayer on a server too. After that a monster
// is ServerMonster on the server and RemoteMonster on a client, and anything else is a
// RemotePlayer on either side.
ENetCharacterType NetCharacter::NetCharacterType() const {
    if (IsLocalPlayer()) return ENetCharacterType::LocalPlayer;
    if (IsServer() && isMonster_) return ENetCharacterType::ServerMonster;
    if (IsServer() || !isMonster_) return ENetCharacterType::RemotePlayer;
    return ENetCharacterType::RemoteMonster;
}

bool NetCharacter::IsRemote() const {
    const ENetCharacterType type = NetCharacterType();
    return type == ENetCharacterType::RemotePlayer || type == ENetCharacterType::RemoteMonster;
}

// Turns fighter data into compressed JSON text; null data becomes an empty text, which
// ReadDataText turns back into null.
std::string NetCharacter::DataText(const std::shared_ptr<Game::CharacterData>& inData) {
    if (!inData) return {};
    return JsonCompress::Compress(JsonSerializer::SerializeToJson(*inData).dump());
}

std::shared_ptr<Game::CharacterData> NetCharacter::ReadDataText(const std::string& inText) {
    if (inText.empty()) return nullptr;
    // Parsing without exceptions yields a discarded value for bad text, which is not an object and
    // so ends in the null result below.
    const auto json = nlohmann::ordered_json::parse(JsonCompress::DeCompress(inText), nullptr, false);
    auto data = json.is_object() ? JsonSerializer::Deserialize<Game::CharacterData>(json) : nullptr;
    if (!data) eng::log::Error("older room: fighter data that could not be read was dropped");
    return data;
}

bool NetCharacter::OnSerialize(NetworkWriter& inWriter, bool initialState) {
    // Only the spawn state is written here. Later fighter data travels through
    // RpcSetCharacterData.
    if (!initialState) return false;
    // Both texts are written even when a fighter is missing, because OnDeserialize reads two
    // strings before the flag and the name.
    for (const auto* data : {&CharacterData, &SecondCharacterData}) {
        const std::string text = DataText(*data);
        eng::log::Info("Size:{} {}", text.size(), text);
        inWriter.WriteString(text);
    }
    inWriter.WriteBool(isMonster_);
    inWriter.WriteString(name_);
    return true;
}

void NetCharacter::OnDeserialize(NetworkReader& inReader, bool initialState) {
    if (!initialState) return;
    const std::string first = inReader.ReadString();
    const std::string second = inReader.ReadString();
    // Set directly and not through the setters, so receiving the state does not mark it as
    // changed.
    isMonster_ = inReader.ReadBool();
    name_ = inReader.ReadString();
    if (!ReadOk(inReader, "the spawn state")) return;
    // An empty text leaves the data as it is, whereas in RpcSetCharacterData an empty first text
    // clears the first fighter's data.
    if (!first.empty()) SetCharacterData(ReadDataText(first));
    if (!second.empty()) SetSecondCharacterData(ReadDataText(second));
}

// Joins this object with the movement component beside it, then starts the work of its type.
// Without an identity or a transport only the joining is done.
void NetCharacter::Start() {
    NetMoveCharacter.Reset(gameObject().GetComponent<Game::NetMoveCharacter>());
    if (Game::NetMoveCharacter* move = NetMoveCharacter.Get()) move->NetCharacter.Reset(this);
    if (!Identity() || !Transport()) return;
    switch (NetCharacterType()) {
    case ENetCharacterType::LocalPlayer:
        MainCharacter.Reset(this);
        StartCoroutine(StartLocalPlayer());
        break;
    case ENetCharacterType::RemotePlayer:
        // When the data came with the spawn state the fighters are built now; otherwise
        // RpcSetCharacterData starts the building once the data arrives.
        if (CharacterData && !CharacterControl && !building_) StartCoroutine(CreateRemotePlayer());
        break;
    case ENetCharacterType::RemoteMonster:
        StartCoroutine(FindRemoteMonster());
        break;
    case ENetCharacterType::ServerMonster:
        if (Game::NetMoveCharacter* move = NetMoveCharacter.Get()) move->SyncMoveToServer();
        break;
    }
}

// Waits until the stage has its main fighter, binds it and the helper to this object, then sends
// both fighters' data to the server.
eng::Routine NetCharacter::StartLocalPlayer() {
    while (!BattleStageControl::Instance() || !BattleStageControl::Instance()->MainPlayerControl)
        co_yield nullptr;
    BattleStageControl* stage = BattleStageControl::Instance();
    // Has to come before the send below: it sets CharacterData from the fighter, and the text that
    // is sent is made from that.
    InitCharacterControl(stage->MainPlayerControl.Get());
    if (Game::CharacterControl* helper = stage->HelperControl.Get()) {
        SecondCharacterControl.Reset(helper);
        helper->NetCharacter.Reset(this);
        SetSecondCharacterData(helper->CharacterData);
    }
    SetName(std::to_string(NetId()));
    CmdSetCharacterData(DataText(CharacterData), DataText(SecondCharacterData));
    if (Game::NetMoveCharacter* move = NetMoveCharacter.Get()) move->SyncMoveToServer();
}

// Builds up to two fighters for a remote player, one after the other. The first becomes the shown
// one; the second is bound as the reserve and stays inactive until a role change.
eng::Routine NetCharacter::CreateRemotePlayer() {
    // Set before the first wait, so that data arriving meanwhile does not start a second build.
    building_ = true;
    while (!BattleStageControl::Instance())
        co_yield nullptr;
    const std::string name = std::to_string(NetId());
    for (int part = 0; part < 2; ++part) {
        const auto& data = part == 0 ? CharacterData : SecondCharacterData;
        if (!data) break;
        // Delivery can bring a null fighter, so a separate flag tells a failed build from one
        // still under way. The callback holds references to both locals, so the routine waits for
        // it before it leaves this pass.
        bool delivered = false;
        eng::Ref<Game::CharacterControl> made;
        // Net id 7 gives the fighters the names 7 and 7_2.
        BattleStageControl::Instance()->CreateMainCharacterControl(
            data, part == 0 ? name : name + "_2", nullptr, CampEnum::PLAYER_CAMP,
            [&delivered, &made](Game::CharacterControl* fighter) {
                delivered = true;
                made.Reset(fighter);
            });
        while (!delivered)
            co_yield nullptr;
        Game::CharacterControl* fighter = made.Get();
        if (!fighter) {
            eng::log::Error("older room: the fighter of {} could not be made", name);
            break;
        }
        if (part == 0) {
            InitCharacterControl(fighter);
            ShowBloodBar(*fighter, fighter->BloodUIHeight);
        } else {
            SecondCharacterControl.Reset(fighter);
            fighter->NetCharacter.Reset(this);
            Game::CharacterControl* first = CharacterControl.Get();
            ShowBloodBar(*fighter, first ? first->BloodUIHeight : fighter->BloodUIHeight);
            fighter->gameObject().SetActive(false);
        }
    }
    building_ = false;
    // Also reached when the loop broke off, as it does for a player with a single fighter.
    OnRemoteCharacterReady();
}

eng::Routine NetCharacter::FindRemoteMonster() {
    Game::CharacterControl* monster = nullptr;
    while (!monster) {
        BattleStageControl* stage = BattleStageControl::Instance();
        monster = stage ? stage->CharacterMap.Find(name_) : nullptr;
        if (!monster) co_yield nullptr;
    }
    // The monster is driven by the server's calls from here on, so its own AI must not act beside
    // them; OnDestroy switches it on again if the monster is still alive.
    if (FSMAIControl* ai = monster->gameObject().GetComponent<FSMAIControl>()) {
        ai->SetEnabled(false);
        ai->StopAI();
    }
    InitCharacterControl(monster);
    OnRemoteCharacterReady();
}

void NetCharacter::ShowBloodBar(Game::CharacterControl& inFighter, float inHeight) {
    BattleStageControl* stage = BattleStageControl::Instance();
    BattleHUDControl* hud = stage ? stage->BattleHUDControl.Get() : nullptr;
    if (!hud) return;
    if (BloodControl* bar = hud->CreateBloodUI(&inFighter, inHeight)) inFighter.BloodUI.Reset(bar);
}

// Makes the fighter the shown one of this object. The object becomes its child with no offset or
// turn, so it follows the fighter, and CharacterData becomes the fighter's own data, shared and
// not copied.
void NetCharacter::InitCharacterControl(Game::CharacterControl* inFighter) {
    if (!inFighter) return;
    CharacterControl.Reset(inFighter);
    gameObject().SetParent(&inFighter->gameObject(), false);
    gameObject().transform().localPosition = {};
    gameObject().transform().localRotation = {};
    inFighter->NetCharacter.Reset(this);
    CharacterData = inFighter->CharacterData;
}

void NetCharacter::OnRemoteCharacterReady() {
    if (Game::NetMoveCharacter* move = NetMoveCharacter.Get()) move->OnRemoteCharacterReady();
}

// Goes from a net id to the object, to its NetCharacter and to the fighter it shows now; null when
// a step fails. An id of 0 means no object.
Game::CharacterControl* NetCharacter::FighterOf(std::uint32_t inNetId) const {
    eng::mp::NetworkTransport* transport = Transport();
    eng::mp::NetworkIdentity* object = transport && inNetId != 0 ? transport->FindLocalObject(inNetId) : nullptr;
    auto* link = object ? object->gameObject().GetComponent<NetCharacter>() : nullptr;
    return link ? link->CharacterControl.Get() : nullptr;
}

// ---- commands ----

void NetCharacter::CallCmdEnableWave(bool inEnable, const std::string& inWaveName, const std::string& inReference) {
    // Recorded before the transport is checked, so a switch is kept in the list even when it
    // cannot be sent.
    SentWaveSwitches.emplace_back(inEnable, inWaveName, inReference);
    if (!Transport()) return;
    NetworkWriter writer;
    writer.WriteBool(inEnable);
    writer.WriteString(inWaveName);
    // The reference travels as a number; an unreadable one becomes 0, for which RpcEnableWave
    // finds no fighter and leaves the wave's birth reference alone.
    writer.WriteNetworkInstanceId(InstanceIdOf(inReference));
    SendCommand(CmdEnableWaveId.Hash, CmdEnableWaveId.Name, writer);
}

void NetCharacter::CmdSetCharacterData(const std::string& inData, const std::string& inSecondData) {
    NetworkWriter writer;
    writer.WriteString(inData);
    writer.WriteString(inSecondData);
    SendCommand(CmdSetCharacterDataId.Hash, CmdSetCharacterDataId.Name, writer);
}

void NetCharacter::CmdUseSkill(const NetSkillUseInfo& inInfo) {
    NetworkWriter writer;
    inInfo.Write(writer);
    SendCommand(CmdUseSkillId.Hash, CmdUseSkillId.Name, writer);
}

// Sent from the object that deals the damage, with the target as an argument; the server turns
// this round.
void NetCharacter::CmdDamage(std::uint32_t inTarget, const std::string& inDamage) {
    NetworkWriter writer;
    writer.WriteNetworkInstanceId(inTarget);
    writer.WriteString(inDamage);
    SendCommand(CmdDamageId.Hash, CmdDamageId.Name, writer);
}

void NetCharacter::CmdChangeRole(bool inIsFirst, std::uint32_t inHP) {
    NetworkWriter writer;
    writer.WriteBool(inIsFirst);
    writer.WritePackedUInt32(inHP);
    SendCommand(CmdChangeRoleId.Hash, CmdChangeRoleId.Name, writer);
}

void NetCharacter::CmdEnterMotion() {
    SendCommand(CmdEnterMotionId.Hash, CmdEnterMotionId.Name, NetworkWriter());
}

void NetCharacter::CmdDaze(const std::string& inName, bool inLoop, eng::Quaternion inRotation) {
    NetworkWriter writer;
    writer.WriteString(inName);
    writer.WriteBool(inLoop);
    writer.WriteQuaternion(inRotation);
    SendCommand(CmdDazeId.Hash, CmdDazeId.Name, writer);
}

void NetCharacter::CmdStopDaze() {
    SendCommand(CmdStopDazeId.Hash, CmdStopDazeId.Name, NetworkWriter());
}

void NetCharacter::SendCall(std::string_view inName, const NetworkWriter& inArguments) {
    SendRpc(HashOf(inName), inName, inArguments);
}

// Runs on the server: unpacks a command and sends the matching call to the clients. True means the
// hash was known, even if the arguments were unreadable and the command was dropped; false is left
// for a hash that no branch takes.
bool NetCharacter::InvokeCommand(std::uint32_t inHash, NetworkReader& inReader) {
    if (inHash == CmdSetCharacterDataId.Hash) {
        const std::string first = inReader.ReadString();
        const std::string second = inReader.ReadString();
        if (!ReadOk(inReader, CmdSetCharacterDataId.Name)) return true;
        SetCharacterData(ReadDataText(first));
        if (!second.empty()) SetSecondCharacterData(ReadDataText(second));
        NetworkWriter writer;
        writer.WriteString(first);
        writer.WriteString(second);
        SendCall("RpcSetCharacterData", writer);
        return true;
    }
    if (inHash == CmdUseSkillId.Hash) {
        const NetSkillUseInfo info = NetSkillUseInfo::Read(inReader);
        if (!ReadOk(inReader, CmdUseSkillId.Name)) return true;
        NetworkWriter writer;
        info.Write(writer);
        SendCall("RpcUseSkill", writer);
        return true;
    }
    if (inHash == CmdDamageId.Hash) {
        const std::uint32_t target = inReader.ReadNetworkInstanceId();
        const std::string damage = inReader.ReadString();
        if (!ReadOk(inReader, CmdDamageId.Name)) return true;
        eng::mp::NetworkTransport* transport = Transport();
        eng::mp::NetworkIdentity* object = transport ? transport->FindLocalObject(target) : nullptr;
        auto* link = object ? object->gameObject().GetComponent<NetCharacter>() : nullptr;
        if (!link) {
            eng::log::Error("older room: damage for unknown object {} was dropped", target);
            return true;
        }
        // Source and target change places: if object 5 commands damage to 9, the call goes out on
        // object 9 and carries 5 as its source.
        NetworkWriter writer;
        writer.WriteNetworkInstanceId(NetId());
        writer.WriteString(damage);
        link->SendCall("RpcOnDamage", writer);
        return true;
    }
    if (inHash == CmdChangeRoleId.Hash) {
        const bool first = inReader.ReadBool();
        const std::uint32_t hp = inReader.ReadPackedUInt32();
        if (!ReadOk(inReader, CmdChangeRoleId.Name)) return true;
        NetworkWriter writer;
        writer.WriteBool(first);
        writer.WritePackedUInt32(hp);
        SendCall("RpcChangeRole", writer);
        return true;
    }
    if (inHash == CmdEnableWaveId.Hash) {
        const bool enable = inReader.ReadBool();
        const std::string wave = inReader.ReadString();
        const std::uint32_t reference = inReader.ReadNetworkInstanceId();
        if (!ReadOk(inReader, CmdEnableWaveId.Name)) return true;
        NetworkWriter writer;
        writer.WriteBool(enable);
        writer.WriteString(wave);
        writer.WriteNetworkInstanceId(reference);
        SendCall("RpcEnableWave", writer);
        return true;
    }
    if (inHash == CmdEnterMotionId.Hash) {
        SendCall("RpcEnterMotion", NetworkWriter());
        return true;
    }
    if (inHash == CmdDazeId.Hash) {
        const std::string name = inReader.ReadString();
        const bool loop = inReader.ReadBool();
        const eng::Quaternion rotation = inReader.ReadQuaternion();
        if (!ReadOk(inReader, CmdDazeId.Name)) return true;
        NetworkWriter writer;
        writer.WriteString(name);
        writer.WriteBool(loop);
        writer.WriteQuaternion(rotation);
        SendCall("RpcDaze", writer);
        return true;
    }
    if (inHash == CmdStopDazeId.Hash) {
        SendCall("RpcStopDaze", NetworkWriter());
        return true;
    }
    return false;
}

// Arguments are read in full and checked before the Rpc method runs; whether that method then acts
// depends on its own test of role. False is returned only for an unknown hash.
bool NetCharacter::InvokeRpc(std::uint32_t inHash, NetworkReader& inReader) {
    if (inHash == HashOf("RpcSetCharacterData")) {
        const std::string first = inReader.ReadString();
        const std::string second = inReader.ReadString();
        if (ReadOk(inReader, "RpcSetCharacterData")) RpcSetCharacterData(first, second);
    } else if (inHash == HashOf("RpcUseSkill")) {
        const NetSkillUseInfo info = NetSkillUseInfo::Read(inReader);
        if (ReadOk(inReader, "RpcUseSkill")) RpcUseSkill(info);
    } else if (inHash == HashOf("RpcOnDamage")) {
        const std::uint32_t source = inReader.ReadNetworkInstanceId();
        const std::string damage = inReader.ReadString();
        if (ReadOk(inReader, "RpcOnDamage")) RpcOnDamage(source, damage);
    } else if (inHash == HashOf("RpcChangeRole")) {
        const bool first = inReader.ReadBool();
        const std::uint32_t hp = inReader.ReadPackedUInt32();
        if (ReadOk(inReader, "RpcChangeRole")) RpcChangeRole(first, hp);
    } else if (inHash == HashOf("RpcEnableWave")) {
        const bool enable = inReader.ReadBool();
        const std::string wave = inReader.ReadString();
        const std::uint32_t reference = inReader.ReadNetworkInstanceId();
        if (ReadOk(inReader, "RpcEnableWave")) RpcEnableWave(enable, wave, reference);
    } else if (inHash == HashOf("RpcEnterMotion")) {
        RpcEnterMotion();
    } else if (inHash == HashOf("RpcDaze")) {
        const std::string name = inReader.ReadString();
        const bool loop = inReader.ReadBool();
        const eng::Quaternion rotation = inReader.ReadQuaternion();
        if (ReadOk(inReader, "RpcDaze")) RpcDaze(name, loop, rotation);
    } else if (inHash == HashOf("RpcStopDaze")) {
        RpcStopDaze();
    } else {
        return false;
    }
    return true;
}

std::string_view NetCharacter::MethodName(std::uint32_t inHash) const {
    for (const Method& method : kMethods)
        if (method.Hash == inHash) return method.Name;
    return "?";
}

// ---- calls ----

void NetCharacter::RpcSetCharacterData(const std::string& inData, const std::string& inSecondData) {
    if (!IsRemote()) return;
    SetCharacterData(ReadDataText(inData));
    if (!inSecondData.empty()) SetSecondCharacterData(ReadDataText(inSecondData));
    // Builds the fighters only if none is shown and no build is running, so data that arrives
    // again is stored without making a second pair. The object must also be active for the routine
    // to be started.
    if (NetCharacterType() == ENetCharacterType::RemotePlayer && CharacterData && !CharacterControl && !building_ &&
        gameObject().activeInHierarchy())
        StartCoroutine(CreateRemotePlayer());
}

void NetCharacter::RpcUseSkill(const NetSkillUseInfo& inInfo) {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!IsRemote() || !fighter) return;
    Game::CharacterSkillControl* skills = fighter->CharacterSkillControl.Get();
    if (!skills) return;
    // The sent position is taken over first, so the skill starts from where it was used.
    skills->gameObject().transform().SetPosition(inInfo.Position);
    skills->StartProcessSkill(inInfo.CreateUseSkillInfo(Transport()));
}

void NetCharacter::RpcOnDamage(std::uint32_t inSource, const std::string& inDamage) {
    // This client's own player takes its damage locally, and the damage its main player dealt is already shown.
    if (IsLocalPlayer()) return;
    eng::mp::NetworkTransport* transport = Transport();
    eng::mp::NetworkIdentity* source = transport ? transport->FindLocalObject(inSource) : nullptr;
    if (source && source->IsLocalPlayer) return;
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!fighter || !fighter->CharacterDamageControl) return;
    const auto json = nlohmann::ordered_json::parse(inDamage, nullptr, false);
    auto record = json.is_object() ? JsonSerializer::Deserialize<DamageInfo>(json) : nullptr;
    if (!record) {
        eng::log::Error("older room: damage that could not be read was dropped");
        return;
    }
    // The record names a part by text; the child of that name, inactive ones included, is put in
    // as a reference before the damage is processed. If several share the name, the last one found
    // stays.
    if (record->ProxyID && !record->ProxyID->empty())
        for (CharacterControlProxy* part : fighter->gameObject().GetComponentsInChildren<CharacterControlProxy>(true))
            if (part->gameObject().name() == *record->ProxyID) record->SourceCharacterControlProxy.Reset(part);
    fighter->CharacterDamageControl->ProcessDamage(record, false);
}

// Swaps the shown fighter with the reserve. With the first one up, a call with inIsFirst false and
// 350 puts the second into CharacterControl and sets its HP to 350; the same call again changes
// nothing, because showingFirst_ already matches.
void NetCharacter::RpcChangeRole(bool inIsFirst, std::uint32_t inHP) {
    Game::CharacterControl* old = CharacterControl.Get();
    Game::CharacterControl* next = SecondCharacterControl.Get();
    // The first fighter is the one whose data came first; the shown one is CharacterControl.
    if (inIsFirst == showingFirst_ || !next) return;
    showingFirst_ = inIsFirst;
    std::swap(CharacterData, SecondCharacterData);
    CharacterControl.Reset(next);
    SecondCharacterControl.Reset(old);
    if (next->CharacterData) next->CharacterData->DirectSetHP(inHP);
    // For the local player only the references, the data and the HP change here; showing, placing
    // and the change skill are left to the other types.
    if (IsLocalPlayer() || !old) return;
    next->gameObject().SetActive(true);
    old->gameObject().SetActive(false);
    next->transform().SetPosition(old->transform().position());
    next->transform().SetRotation(old->transform().rotation());
    if (next->CharacterSkillControl) next->CharacterSkillControl->StartChangeSkill();
    // This object was a child of the old fighter and has to move along to the one now shown.
    gameObject().SetParent(&next->gameObject(), false);
}

// Repeats the server's wave switch on a client. Disabling stops a running wave; enabling starts a
// stopped one, and on a wave already running it processes the revival of monsters instead.
void NetCharacter::RpcEnableWave(bool inEnable, const std::string& inWaveName, std::uint32_t inReference) {
    if (IsServer()) return;
    BattleStageControl* stage = BattleStageControl::Instance();
    WaveControl* wave = stage ? stage->WaveMap().Find(inWaveName) : nullptr;
    if (!wave) return;
    if (!inEnable) {
        if (wave->WaveEnable) wave->StopWave();
        return;
    }
    // Set before the wave starts or revives, so both work with the new reference.
    if (Game::CharacterControl* born = FighterOf(inReference)) wave->BornPositionReference.Reset(&born->gameObject());
    if (wave->WaveEnable)
        wave->PrcoessReviveMonster();
    else
        wave->StartWave();
}

void NetCharacter::RpcEnterMotion() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    // On a client this acts for the local player's fighter too, unlike the daze calls, which are
    // limited to remote fighters.
    if (IsServer() || !fighter) return;
    fighter->gameObject().SetActive(true);
    if (Game::CharacterAnimatorControl* animator = fighter->CharacterAnimatorControl()) animator->Enter();
}

void NetCharacter::RpcDaze(const std::string& inName, bool inLoop, eng::Quaternion inRotation) {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!IsRemote() || !fighter) return;
    fighter->Rotation(inRotation, true);
    if (Game::CharacterAnimatorControl* animator = fighter->CharacterAnimatorControl()) animator->Daze(inName, inLoop);
}

void NetCharacter::RpcStopDaze() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!IsRemote() || !fighter) return;
    if (Game::CharacterAnimatorControl* animator = fighter->CharacterAnimatorControl()) animator->DazeStop();
}

// Unlinks the object from its fighter and settles by type what becomes of the fighter: the local
// player's stays, a living remote monster goes back to its own AI, and a remote player's fighters
// are destroyed.
void NetCharacter::OnDestroy() {
    // Cleared even without an identity, so MainCharacter does not keep pointing to a destroyed
    // object.
    if (MainCharacter.Get() == this) MainCharacter.Reset();
    if (!Identity()) return;
    const ENetCharacterType type = NetCharacterType();
    Game::CharacterControl* fighter = CharacterControl.Get();
    // The fighter may already belong to another object, whose link must stay.
    if (fighter && fighter->NetCharacter.Get() == this) fighter->NetCharacter.Reset();
    if (type == ENetCharacterType::LocalPlayer) {
        if (BattleStageControl* stage = BattleStageControl::Instance()) stage->ChangeCharacterCallback = nullptr;
        return;
    }
    if (isMonster_ && !IsServer() && fighter && fighter->CharacterData && fighter->CharacterData->NowHP() >= 1) {
        // The monster goes on under this client's control.
        if (FSMAIControl* ai = fighter->gameObject().GetComponentInChildren<FSMAIControl>(true)) {
            // Undoes what FindRemoteMonster did; an inactive monster's AI is enabled but not
            // started.
            ai->SetEnabled(true);
            if (fighter->gameObject().activeInHierarchy()) ai->StartAI();
        }
        return;
    }
    if (type == ENetCharacterType::RemotePlayer) {
        // Both go, the shown one and the reserve; either reference may be empty if the build never
        // got that far.
        if (fighter) eng::Destroy(fighter->gameObject());
        if (Game::CharacterControl* second = SecondCharacterControl.Get()) eng::Destroy(second->gameObject());
    }
}

} // namespace Game
