/*
 * Carries a fighter's movement from its owning client to the room and from the room to the remote
 * copies. Going out, Update runs LocalStep, which compares the fighter with the state recorded at
 * the last SyncMoveToServer; when they drift apart, a new package is built by SetUpdateInfo, sent
 * and recorded as the next baseline. Coming in, OnCommand stores a prediction, direction, rotation
 * and walk type, and RemoteStep applies them on later frames. The owner and the receivers both
 * extrapolate with a SmoothMoveHelper, which is how the owner estimates what the others show.
 */
#include "rooms/GNetMoveCharacter.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "combat/CharacterControl.h"
#include "engine/assets/RefFields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "rooms/GNetCharacter.h"
#include "rooms/data/NetCharacterInfo.h"

namespace Game {

ENG_RECORD_DEFINE(GNetMoveCharacter, ENG_FIELD(NetCharacter))

using nlohmann::ordered_json;

namespace {

// One decimal is the precision of a sent coordinate: 12.34 goes out as "12.3", so rounding moves a
// point by about 0.05 at most, well under PositionLimit.
std::string F1(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// Takes plain numbers as well as the texts F1 writes. A text must be used up entirely and be
// finite, so "1.5x" and "nan" give none.
std::optional<float> FloatOf(const ordered_json& value) {
    if (value.is_number()) return value.get<float>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    char* end = nullptr;
    const float parsed = std::strtof(text.c_str(), &end);
    // The empty text needs its own test: strtof stops at its start, which is also its end, and
    // would otherwise pass as 0.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(parsed)) return std::nullopt;
    return parsed;
}

// "P" as the point (x, 0, z); none (logged) when it is not two numbers.
std::optional<eng::Vector3> PointOf(const ordered_json& inData, const std::string& inObject) {
    const ordered_json& p = inData.at(GNetMoveCharacter::PositionKey);
    if (p.is_array() && p.size() == 2) {
        const auto x = FloatOf(p[0]);
        const auto z = FloatOf(p[1]);
        if (x && z) return eng::Vector3{*x, 0, *z};
    }
    eng::log::Error("room: movement of {} with an unreadable position {}", inObject, p.dump());
    return std::nullopt;
}

// Fractions are cut toward zero, 359.9 becoming 359, which matches the cast SetUpdateInfo uses
// when it writes the angles.
std::optional<int> DegreesOf(const ordered_json& value) {
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_number()) return static_cast<int>(value.get<double>());
    return std::nullopt;
}

float Yaw(eng::Quaternion rotation) {
    return rotation.EulerAngles().y;
}

} // namespace

// Looked up on first use and kept; while the object has no link yet, each call tries again.
GNetCharacter* GNetMoveCharacter::Net() {
    if (!NetCharacter) NetCharacter.Reset(gameObject().GetComponent<GNetCharacter>());
    return NetCharacter.Get();
}

CharacterControl* GNetMoveCharacter::Fighter() {
    GNetCharacter* net = Net();
    return net ? net->CharacterControl.Get() : nullptr;
}

// Writes into the caller's object, so CmdMove and OnSerialize share one format. Without a fighter
// the object comes back untouched.
ordered_json& GNetMoveCharacter::SetUpdateInfo(ordered_json& inData) {
    CharacterControl* fighter = Fighter();
    if (!fighter) return inData;
    const eng::Vector3 position = fighter->transform().position();
    inData[PositionKey] = ordered_json::array({F1(position.x), F1(position.z)});
    const eng::Vector3 direction = fighter->m_MoveDirection;
    // -1 means standing still, which leaves 0 free as a real heading.
    int heading = -1;
    if (direction.x != 0 || direction.y != 0 || direction.z != 0)
        heading = static_cast<int>(Yaw(eng::Quaternion::LookRotation(direction)));
    inData[MoveDirectionKey] = heading;
    const int facing = static_cast<int>(Yaw(fighter->transform().rotation()));
    // The receiver turns the copy to the heading by itself, so the facing is sent only when it
    // adds something. With a heading of 45.6 and a facing of 45.2 both become 45 and "R" is left
    // out; a standing fighter facing 90 sends -1 and 90.
    if (facing != heading) inData[RotationKey] = facing;
    inData[MoveTypeKey] = static_cast<int>(fighter->NowWalkType);
    return inData;
}

void GNetMoveCharacter::CmdMove(bool inForcePosition) {
    ordered_json package = CreatePackage();
    SetUpdateInfo(package);
    if (inForcePosition) package[InitPositionKey] = true;
    SendToRoom(package);
}

// Whatever is sent here becomes the baseline LocalStep measures against. Calling CmdMove directly
// sends the same package but leaves the baseline and the gap as they were.
void GNetMoveCharacter::SyncMoveToServer(bool inForcePosition) {
    CmdMove(inForcePosition);
    CharacterControl* fighter = Fighter();
    if (fighter) {
        LocalRotationY = Yaw(fighter->transform().rotation());
        LocalMoveDirection = fighter->m_MoveDirection;
        LocalSmoothMoveHelper.SetSyncInfo(fighter->GetNowSpeed(), fighter->transform().position(), LocalMoveDirection);
    }
    ResetSyncTime();
}

void GNetMoveCharacter::ResetSyncTime() {
    NextUpdateTime = static_cast<float>(eng::Time::time()) + CacheTime;
}

// Picks up the point that OnDeserialize stored in the helper while there was no fighter to place.
void GNetMoveCharacter::OnRemoteCharacterReady() {
    if (CharacterControl* fighter = Fighter()) fighter->transform().SetPosition(RemoteSmoothMoveHelper.NowPosition());
}

// Ignored for a fighter driven here, whose direction is read from the fighter itself.
void GNetMoveCharacter::OnMoveDir(eng::Vector3 inDirection) {
    GNetCharacter* net = Net();
    if (net && net->IsRemote()) MoveDirection = inDirection;
}

ordered_json GNetMoveCharacter::OnSerialize() {
    ordered_json snapshot = ordered_json::object();
    if (!Fighter()) return snapshot;
    SetUpdateInfo(snapshot);
    snapshot[InitPositionKey] = true;
    return snapshot;
}

// Places the copy at once instead of letting it steer there, then reads the rest as an ordinary
// command. An unreadable point ends the whole reading.
void GNetMoveCharacter::OnDeserialize(const ordered_json& inData) {
    if (!inData.is_object()) return;
    if (inData.contains(PositionKey)) {
        const auto point = PointOf(inData, NetObjectID());
        if (!point) return;
        if (CharacterControl* fighter = Fighter())
            fighter->transform().SetPosition(*point);
        else
            RemoteSmoothMoveHelper.SetSyncInfo(0, *point, eng::Vector3::forward);
    }
    OnCommand(inData);
}

// A heading counts only together with a readable point; if either is missing, the walk type and
// facing of that package are dropped too. A package without "D" may still change the facing or the
// walk type.
void GNetMoveCharacter::OnCommand(const ordered_json& inData) {
    if (!inData.is_object()) return;
    if (inData.contains(MoveDirectionKey)) {
        const auto heading = DegreesOf(inData.at(MoveDirectionKey));
        const auto point = inData.contains(PositionKey) ? PointOf(inData, NetObjectID()) : std::nullopt;
        if (!heading || !point) {
            eng::log::Error("room: movement of {} dropped: {}", NetObjectID(), inData.dump());
            return;
        }
        // Stopping clears the direction but keeps the last rotation, so the copy goes on facing
        // the same way unless "R" follows.
        if (*heading < 0) {
            MoveDirection = {};
        } else {
            Rotation = eng::Quaternion::Euler(0, static_cast<float>(*heading), 0);
            MoveDirection = Rotation * eng::Vector3::forward;
        }
        CharacterControl* fighter = Fighter();
        RemoteSmoothMoveHelper.SetSyncInfo(fighter ? fighter->NowSpeed() : 0.0f, *point, MoveDirection);
    }
    // Read after the heading so that an explicit facing wins, as for a fighter that walks one way
    // while looking another.
    if (inData.contains(RotationKey))
        if (const auto facing = DegreesOf(inData.at(RotationKey)))
            Rotation = eng::Quaternion::Euler(0, static_cast<float>(*facing), 0);
    if (inData.contains(MoveTypeKey))
        if (const auto walk = DegreesOf(inData.at(MoveTypeKey)); walk && *walk >= 0 && *walk <= 4)
            WalkType = static_cast<EWalkType>(*walk);
}

void GNetMoveCharacter::Update() {
    GNetCharacter* net = Net();
    CharacterControl* fighter = net ? net->CharacterControl.Get() : nullptr;
    if (!fighter) return;
    const bool remote = net->IsRemote();
    if (remote && !fighter->IsDead()) RemoteStep(*fighter, net->Info && net->Info->IsMonster);
    if (!remote && !fighter->HostCharacter) LocalStep(*fighter);
}

void GNetMoveCharacter::RemoteStep(CharacterControl& inFighter, bool inIsMonster) {
    inFighter.SetWalkType(WalkType);
    const eng::Vector3 predicted = RemoteSmoothMoveHelper.NowPosition();
    eng::Vector3 position = inFighter.transform().position();
    if (!inIsMonster) {
        // Received points carry a height of 0, so the fighter's height is left out of the
        // distance; otherwise standing on raised ground would count as lag.
        const eng::Vector3 flat{position.x, 0, position.z};
        if (eng::Vector3::SqrDistance(predicted, flat) > PullSqrDistance) {
            // Closes part of the gap per frame. At 0.02 s the factor is 0.2, so a gap of 2 (square
            // 4, over 3) shrinks to 1.6 (square 2.56), where the pull stops and the steering below
            // takes over.
            position = eng::Vector3::Lerp(position, predicted, eng::Time::deltaTime() * 10);
            inFighter.transform().SetPosition(position);
        }
    }
    // The position is read again here because the pull may just have changed it.
    inFighter.Move(RemoteSmoothMoveHelper.GetNewDirection(inFighter.transform().position(), MoveDirection));
    inFighter.FaceTo(Rotation * eng::Vector3::forward);
}

void GNetMoveCharacter::LocalStep(CharacterControl& inFighter) {
    const eng::Vector3 direction = inFighter.m_MoveDirection;
    const eng::Vector3 position = inFighter.transform().position();
    const eng::Vector3 predicted = LocalSmoothMoveHelper.NowPosition();
    // If the last update predicts x = 5.0, standing at 5.15 is tolerated and 5.25 is due. A
    // fighter that follows its prediction sends nothing, however long it moves.
    const bool due = std::abs(direction.x - LocalMoveDirection.x) > PositionLimit ||
                     std::abs(direction.z - LocalMoveDirection.z) > PositionLimit ||
                     std::abs(position.x - predicted.x) > PositionLimit ||
                     std::abs(position.z - predicted.z) > PositionLimit ||
                     std::abs(Yaw(inFighter.transform().rotation()) - LocalRotationY) >= RotationLimit;
    // A change inside the gap is not queued: the test runs again next frame and sends the state
    // current at that time, if it still differs.
    if (due && eng::Time::time() > NextUpdateTime) SyncMoveToServer(false);
}

} // namespace Game
