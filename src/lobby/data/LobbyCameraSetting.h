#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// What the lobby camera frames and how (LobbyCameraControl::ECameraMode is this enumeration).
enum class LobbyCameraMode {
    None = 0,
    RoleSelect = 1,
    RoleSelectSkillPreview = 2,
    Equip = 3,
    Skill = 4,
    Pet = 5,
    Store = 6,
    StoreSkillPreview = 7,
    StorePet = 8,
    StoreEquip = 9,
    BattleWin = 10,
};
ENG_ENUM(LobbyCameraMode, None, RoleSelect, RoleSelectSkillPreview, Equip, Skill, Pet, Store, StoreSkillPreview,
         StorePet, StoreEquip, BattleWin)

// One framing of the lobby camera around a model (a record of "Camera/CameraShowSettings"). A rotation of
// (0, 0, 0, 0) means "no rotation set" wherever it is read.
class LobbyCameraSetting {
public:
    // Uniform scale given to the framed model.
    float CharacterSize = 1;
    // Distance of the camera from the model along the viewing direction.
    float Length = 30;
    // Height added to the camera position.
    float Height = 5;
    // Point looked at, relative to the model's position.
    eng::Vector3 Offset{-3, 3, 0};
    // Factor on Offset's x (the equipment screen sets it on the camera's copy when the screen width changes).
    float OffsetXScale = 1;
    // Viewing direction around the model; kept as authored (not normalised).
    eng::Quaternion Quaternion{0, 0.8f, 0, 0.1f};
    // Field of view in degrees.
    int FOV = 35;

    eng::Vector3 FixOffset() const { return {Offset.x * OffsetXScale, Offset.y, Offset.z}; }
    LobbyCameraSetting Clone() const { return *this; }
    // Whether the rotation is the "unset" value (0, 0, 0, 0), compared field by field.
    bool IsRotationUnset() const { return IsUnset(Quaternion); }
    static bool IsUnset(const eng::Quaternion& q) { return q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0; }
};
ENG_RECORD(LobbyCameraSetting, ENG_FIELD(CharacterSize), ENG_FIELD(Length), ENG_FIELD(Height), ENG_FIELD(Offset),
           ENG_FIELD(OffsetXScale), ENG_FIELD(Quaternion), ENG_FIELD(FOV))

// A per-role or per-pet override of one mode's framing, and a role's own battle-win camera animation.
class LobbyCameraSettingSpecial {
public:
    LobbyCameraMode CameraMode = LobbyCameraMode::None;
    std::string RoleID;
    std::string PetID;
    LobbyCameraSetting Setting;
    // Asset path of the battle camera animation template (a CameraAnimatorControl), empty for none.
    std::string BattleWinPrefab;
};
ENG_RECORD(LobbyCameraSettingSpecial, ENG_FIELD(CameraMode), ENG_FIELD(RoleID), ENG_FIELD(PetID), ENG_FIELD(Setting),
           ENG_FIELD(BattleWinPrefab))

} // namespace Game
