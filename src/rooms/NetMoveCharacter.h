#pragma once

#include <cstdint>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/multiplayer/NetworkBehaviour.h"

namespace Game {

class CharacterControl;
class NetCharacter;
enum class EWalkType : std::int32_t;

// The movement of a fighter on the older room layer. The owner (the local player, or the host for its monsters)
// sends CmdMove when the move direction changes by more than 0.01 on x or z or the facing by 1 degree or more;
// the host keeps the values as synchronised variables (dirty bits 1, 2, 4, 8) and calls RpcMove with the
// position; remote copies walk along the synchronised direction and face the synchronised rotation.
class NetMoveCharacter : public eng::mp::NetworkBehaviour {
public:
    static constexpr std::uint32_t MoveDirectionBit = 1;
    static constexpr std::uint32_t RotationBit = 2;
    static constexpr std::uint32_t WalkTypeBit = 4;
    static constexpr std::uint32_t LastPositionBit = 8;
    static constexpr float DirectionLimit = 0.01f;
    static constexpr float RotationLimit = 1.0f;

    eng::Ref<Game::NetCharacter> NetCharacter;
    eng::Vector3 MoveDirection{};
    eng::Quaternion Rotation{};
    EWalkType WalkType{};
    eng::Vector3 LastPosition{};
    // What was sent last: the move direction and the facing yaw in degrees.
    eng::Vector3 LocalMoveDirection{};
    float LocalRotationY = 0;

    // Records the fighter's direction and yaw as sent and sends CmdMove.
    void SyncMoveToServer();
    void CmdMove(eng::Vector3 inDirection, eng::Vector3 inPosition, eng::Quaternion inRotation, EWalkType inWalkType);
    // Puts the remote fighter at LastPosition, turned to Rotation.
    void OnRemoteCharacterReady();
    // The direction hook: adopted only on remote copies.
    void OnMoveDirection(eng::Vector3 inDirection);

    bool OnSerialize(eng::mp::NetworkWriter& inWriter, bool initialState) override;
    void OnDeserialize(eng::mp::NetworkReader& inReader, bool initialState) override;

    std::string_view TypeName() const override { return "NetMoveCharacter"; }
    bool WantsUpdate() const override { return true; }
    void Update() override;

protected:
    bool InvokeCommand(std::uint32_t inHash, eng::mp::NetworkReader& inReader) override;
    bool InvokeRpc(std::uint32_t inHash, eng::mp::NetworkReader& inReader) override;
    std::string_view MethodName(std::uint32_t inHash) const override;

private:
    Game::CharacterControl* Fighter() const;
    bool IsRemote() const;
};
ENG_REGISTER_COMPONENT(NetMoveCharacter)

} // namespace Game
