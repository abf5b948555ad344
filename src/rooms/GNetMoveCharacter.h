#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "rooms/NetComponent.h"
#include "rooms/SmoothMoveHelper.h"

namespace Game {

class CharacterControl;
class GNetCharacter;
enum class EWalkType : std::int32_t;

// The movement of a networked fighter. On the owning client it watches the fighter every frame and sends an
// update ("P" x and z as one-decimal texts, "D" the move heading or -1, "R" the facing when it differs, "M" the walk
// type, "IP" when forced) once the others' prediction is off by more than 0.2 on x or z, the direction by more
// than 0.2 or the facing by 2 degrees, at most once per CacheTime of game time. On the other clients it turns the
// updates into a prediction and steers the copy along it, pulling a lagging player (never a monster) back.
class GNetMoveCharacter : public NetComponent {
public:
    static constexpr const char* PositionKey = "P";
    static constexpr const char* InitPositionKey = "IP";
    static constexpr const char* MoveDirectionKey = "D";
    static constexpr const char* RotationKey = "R";
    static constexpr const char* MoveTypeKey = "M";
    static constexpr float CacheTime = 0.3f;
    // The change watch's limits: x or z of the position or the direction, and the facing in degrees.
    static constexpr float PositionLimit = 0.2f;
    static constexpr float RotationLimit = 2.0f;
    // A remote player further than the square root of this from the prediction is pulled towards it.
    static constexpr float PullSqrDistance = 3.0f;

    SmoothMoveHelper RemoteSmoothMoveHelper;
    SmoothMoveHelper LocalSmoothMoveHelper;
    eng::Ref<Game::GNetCharacter> NetCharacter;
    eng::Vector3 MoveDirection{};
    eng::Quaternion Rotation{};
    // WalkType_None until an update names one.
    EWalkType WalkType{};
    float LocalRotationY = 0;
    eng::Vector3 LocalMoveDirection{};
    float NextUpdateTime = 0;

    // Sends an update now (forced: the receivers take the position as it is) and restarts the gap.
    void SyncMoveToServer(bool inForcePosition);
    void CmdMove(bool inForcePosition);
    // "P", "D", "R" and "M" from the fighter.
    nlohmann::ordered_json& SetUpdateInfo(nlohmann::ordered_json& inData);
    // Postpones the next change-driven update by CacheTime (also when the fighter casts).
    void ResetSyncTime();
    void OnLocalCharacterReady() { SyncMoveToServer(true); }
    // The remote fighter now exists: it is put at the prediction's point.
    void OnRemoteCharacterReady();
    void OnMoveDir(eng::Vector3 inDirection);

    nlohmann::ordered_json OnSerialize() override;
    void OnDeserialize(const nlohmann::ordered_json& inData) override;
    void OnCommand(const nlohmann::ordered_json& inData) override;

    std::string_view TypeName() const override { return "GNetMoveCharacter"; }
    bool WantsUpdate() const override { return true; }
    void Update() override;

private:
    GNetCharacter* Net();
    Game::CharacterControl* Fighter();
    void RemoteStep(Game::CharacterControl& inFighter, bool inIsMonster);
    void LocalStep(Game::CharacterControl& inFighter);
};
ENG_RECORD_DECLARE(GNetMoveCharacter)
ENG_REGISTER_COMPONENT(GNetMoveCharacter)

} // namespace Game
