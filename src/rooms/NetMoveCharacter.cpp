/*
 * Carries a fighter's movement from its owner through the host to the other copies. On the owner,
 * Update compares the fighter with the values last sent and calls SyncMoveToServer when they
 * differ enough; on the host, InvokeCommand stores the move, marks it dirty and sends RpcMove.
 * Remote copies take direction, rotation and walk type from OnDeserialize and apply them in
 * Update, while a running fighter's position comes with RpcMove. Every message is read in the
 * order it was written, so a writer and its reader must change together.
 */
#include "rooms/NetMoveCharacter.h"

#include <cmath>

#include "combat/CharacterControl.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/multiplayer/NetworkHash.h"
#include "engine/multiplayer/NetworkReader.h"
#include "engine/multiplayer/NetworkWriter.h"
#include "rooms/GNetCharacter.h"
#include "rooms/NetCharacter.h"

namespace Game {

namespace {

// Both ids are hashed from these strings, so changing a string changes the id that the peers match
// calls by.
constexpr std::uint32_t CmdMoveId = eng::mp::NetworkMethodHash("NetMoveCharacter", "Cmd", "CmdMove");
constexpr std::uint32_t RpcMoveId = eng::mp::NetworkMethodHash("NetMoveCharacter", "Rpc", "RpcMove");

// A facing rebuilt from a quaternion is a little off its degrees: 1 degree may read back as 0.99998.
constexpr float AngleTolerance = 1e-3f;

float RotationYaw(eng::Quaternion inRotation) {
    return inRotation.EulerAngles().y;
}

} // namespace

Game::CharacterControl* NetMoveCharacter::Fighter() const {
    const Game::NetCharacter* character = NetCharacter.Get();
    return character ? character->CharacterControl.Get() : nullptr;
}

bool NetMoveCharacter::IsRemote() const {
    const Game::NetCharacter* character = NetCharacter.Get();
    return character && character->IsRemote();
}

void NetMoveCharacter::SyncMoveToServer() {
    Game::CharacterControl* fighter = Fighter();
    if (!fighter) return;
    // The baseline is stored with the send, so the next Update measures from these values and does
    // not send the same move again.
    LocalMoveDirection = fighter->m_MoveDirection;
    LocalRotationY = RotationYaw(fighter->transform().rotation());
    CmdMove(LocalMoveDirection, fighter->transform().position(), fighter->transform().rotation(), fighter->NowWalkType);
}

void NetMoveCharacter::CmdMove(eng::Vector3 inDirection, eng::Vector3 inPosition, eng::Quaternion inRotation,
                               EWalkType inWalkType) {
    eng::mp::NetworkWriter writer;
    writer.WriteVector3(inDirection);
    writer.WriteVector3(inPosition);
    writer.WriteQuaternion(inRotation);
    // The walk type is packed here but goes through WriteUInt32 in OnSerialize; each form must
    // match its own reader.
    writer.WritePackedUInt32(static_cast<std::uint32_t>(inWalkType));
    SendCommand(CmdMoveId, "CmdMove", writer);
}

// Update never sets a position, so a fighter built after the state arrived would stand in the
// wrong place until the next RpcMove without this.
void NetMoveCharacter::OnRemoteCharacterReady() {
    Game::CharacterControl* fighter = Fighter();
    if (!fighter) return;
    fighter->transform().SetPosition(LastPosition);
    fighter->Rotation(Rotation, true);
}

void NetMoveCharacter::OnMoveDirection(eng::Vector3 inDirection) {
    if (IsRemote()) MoveDirection = inDirection;
}

bool NetMoveCharacter::InvokeCommand(std::uint32_t inHash, eng::mp::NetworkReader& inReader) {
    if (inHash != CmdMoveId) return false;
    const eng::Vector3 direction = inReader.ReadVector3();
    const eng::Vector3 position = inReader.ReadVector3();
    const eng::Quaternion rotation = inReader.ReadQuaternion();
    const std::uint32_t walkType = inReader.ReadPackedUInt32();
    // No member is touched until all four values are read, so a short message leaves the former
    // state whole. True still tells the caller that the hash was recognised.
    if (inReader.Failed()) {
        eng::log::Error("older room: a short CmdMove was dropped");
        return true;
    }
    // Set directly and not through OnMoveDirection, whose IsRemote check would drop the value
    // where the fighter is not remote.
    MoveDirection = direction;
    Rotation = rotation;
    WalkType = static_cast<EWalkType>(walkType);
    LastPosition = position;
    SetDirtyBit(MoveDirectionBit | RotationBit | WalkTypeBit | LastPositionBit);
    eng::mp::NetworkWriter writer;
    writer.WriteVector3(position);
    SendRpc(RpcMoveId, "RpcMove", writer);
    return true;
}

bool NetMoveCharacter::InvokeRpc(std::uint32_t inHash, eng::mp::NetworkReader& inReader) {
    if (inHash != RpcMoveId) return false;
    const eng::Vector3 position = inReader.ReadVector3();
    if (inReader.Failed()) {
        eng::log::Error("older room: a short RpcMove was dropped");
        return true;
    }
    // The owner's fighter is left alone, as it would otherwise be pulled back to a position it has
    // already moved on from.
    if (Game::CharacterControl* fighter = Fighter(); fighter && IsRemote()) fighter->transform().SetPosition(position);
    return true;
}

std::string_view NetMoveCharacter::MethodName(std::uint32_t inHash) const {
    if (inHash == CmdMoveId) return "CmdMove";
    if (inHash == RpcMoveId) return "RpcMove";
    return "?";
}

bool NetMoveCharacter::OnSerialize(eng::mp::NetworkWriter& inWriter, bool initialState) {
    // A spawn state holds all four fields and no mask, since 0xF is 1 + 2 + 4 + 8. An update
    // starts with its mask: 5, for example, is followed by the direction and the walk type.
    const std::uint32_t mask = initialState ? 0xF : SyncVarDirtyBits();
    if (!initialState) inWriter.WritePackedUInt32(mask);
    if (mask & MoveDirectionBit) inWriter.WriteVector3(MoveDirection);
    if (mask & RotationBit) inWriter.WriteQuaternion(Rotation);
    if (mask & WalkTypeBit) inWriter.WriteUInt32(static_cast<std::uint32_t>(WalkType));
    if (mask & LastPositionBit) inWriter.WriteVector3(LastPosition);
    return mask != 0;
}

void NetMoveCharacter::OnDeserialize(eng::mp::NetworkReader& inReader, bool initialState) {
    const std::uint32_t mask = initialState ? 0xF : inReader.ReadPackedUInt32();
    // Read first, adopted once the whole update was there.
    eng::Vector3 direction = MoveDirection;
    eng::Quaternion rotation = Rotation;
    auto walkType = static_cast<std::uint32_t>(WalkType);
    eng::Vector3 position = LastPosition;
    if (mask & MoveDirectionBit) direction = inReader.ReadVector3();
    if (mask & RotationBit) rotation = inReader.ReadQuaternion();
    if (mask & WalkTypeBit) walkType = inReader.ReadUInt32();
    if (mask & LastPositionBit) position = inReader.ReadVector3();
    if (inReader.Failed()) {
        eng::log::Error("older room: a short movement state was dropped");
        return;
    }
    // The spawn state sets the direction as it is, while later updates pass through the hook and
    // leave a non-remote copy's direction unchanged. The other three fields are stored on every
    // copy.
    if (initialState)
        MoveDirection = direction;
    else if (mask & MoveDirectionBit)
        OnMoveDirection(direction);
    Rotation = rotation;
    WalkType = static_cast<EWalkType>(walkType);
    LastPosition = position;
}

void NetMoveCharacter::Update() {
    Game::CharacterControl* fighter = Fighter();
    if (!fighter || !Identity()) return;
    if (IsRemote()) {
        fighter->SetWalkType(WalkType);
        fighter->Move(MoveDirection);
        fighter->FaceTo(Rotation * eng::Vector3::forward);
        return;
    }
    const eng::Vector3 direction = fighter->m_MoveDirection;
    const float yaw = RotationYaw(fighter->transform().rotation());
    // Height changes of the direction never trigger a send. DeltaAngle takes the short way round:
    // from 359.5 to 0.7 degrees is a turn of 1.2 and sends, to 0.2 it is 0.7 and does not. Slow
    // turns add up, because the baseline moves only with a send.
    if (std::abs(direction.x - LocalMoveDirection.x) > DirectionLimit ||
        std::abs(direction.z - LocalMoveDirection.z) > DirectionLimit ||
        std::abs(eng::Mathf::DeltaAngle(LocalRotationY, yaw)) >= RotationLimit - AngleTolerance)
        SyncMoveToServer();
}

} // namespace Game
