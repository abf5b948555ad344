#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "character/data/CampEnum.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "presentation/CameraSetting.h"

namespace eng {
class CharacterBody;
class Collider;
class Material;
class ParticleSystem;
class Renderer;
class MeshRenderer;
class SkinnedMeshRenderer;
class Template;
} // namespace eng

namespace Game {

class ArrowDirection;
class BloodControl;
class CharacterAnimatorControl;
class CharacterBattleCalculate;
class CharacterData;
class CharacterDamageControl;
class CharacterSkillControl;
class CharacterSoundControl;
class CharacterStatusControl;
class EffectControl;
class FSMAIControl;
class GNetCharacter;
class SkillStaticData;
class WaveControl;

// How a fighter moves: running (speed from SPEED) or walking in a direction (speed from Walk_Speed).
enum class EWalkType : std::int32_t {
    WalkType_None = 0,
    WalkType_Forward = 1,
    WalkType_Back = 2,
    WalkType_Right = 3,
    WalkType_Left = 4
};
ENG_ENUM(EWalkType, WalkType_None, WalkType_Forward, WalkType_Back, WalkType_Right, WalkType_Left)

// The component at the root of every fighter: player roles, helpers, monsters and bosses, room players and the
// lobby's role models. It holds the battle data (shared with its creator) and the camp, binds the companions that
// cast skills, take damage, carry statuses and drive the animator, registers with the battle stage under a unique
// name, moves and turns the body each frame, keeps the speeds, regenerates HP while the battle runs, and answers
// the questions every other part asks of a fighter.
//
// Creators instantiate a fighter template, write the spawn values (position, m_Rotation, name, spawn fields) and
// call Init in the same frame; a revival or a model change calls Init again. Sources: CharacterControl.cpp (set-up,
// life cycle, the revival and visibility resets), CharacterControlMovement.cpp (moving, turning, speeds,
// regeneration), CharacterControlCamp.cpp (camp, layers, body scale) and CharacterControlQueries.cpp,
// CharacterControlDeath.cpp (death, corpse, revive check, pet). Main thread.
class CharacterControl final : public eng::Component {
public:
    // Dead or invisible fighters are moved to this layer.
    static constexpr int DeadBodyLayer = 14;

    CharacterControl();
    ~CharacterControl() override;

    // ---- fields, in declaration order (template: authored on the fighter template; spawn: written by the
    // creator before Init) ----
    std::unique_ptr<Game::CharacterSoundControl> CharacterSoundControl;
    std::string CharacterStaticID; // spawn
    float AIAttackLenght = 2;
    float AIAttackMoveRate = 1;
    CampEnum Camp = CampEnum::PLAYER_CAMP;
    EWalkType NowWalkType = EWalkType::WalkType_None;
    int HPBerLayerCount = 1; // spawn
    std::shared_ptr<Game::CharacterData> CharacterData;
    eng::Ref<Game::CharacterSkillControl> CharacterSkillControl;
    eng::Ref<Game::CharacterStatusControl> CharacterStatusControl;
    eng::Ref<Game::CharacterDamageControl> CharacterDamageControl;
    eng::Ref<Game::FSMAIControl> FSMAIControl;
    std::vector<std::string> FSMAIUseOnceFlag;
    bool AlwaysCanUseSkill = false; // spawn
    // The battle pet's object.
    eng::Ref<eng::GameObject> PetControlObject;
    int AddTime = 0; // spawn: seconds added to the time limit when this fighter dies
    // Asset path of the fighter's own AI data (template).
    std::string AIStateContainer;
    eng::Ref<eng::CharacterBody> bodyCollider; // cached on first use
    std::shared_ptr<Game::CharacterBattleCalculate> _CharacterBattleCalculate;
    // The older room layer's companion (dormant) and the room link.
    eng::Ref<eng::Component> NetCharacter;
    eng::Ref<Game::GNetCharacter> GNetCharacter;
    bool IsHidden = false;
    bool IsSetEnterState = false;
    bool IsRotationMotion = false;
    std::optional<std::string> CharacterNameID; // spawn
    eng::Vector3 m_MoveDirection{};
    eng::Quaternion m_Rotation{};
    bool IsMonster = false;
    eng::Ref<Game::CharacterAnimatorControl> m_CharacterAnimatorControl;
    eng::Ref<eng::Component> m_HitCharacterControlProxy;
    eng::Ref<Game::CharacterControl> HostCharacter;
    eng::Ref<Game::ArrowDirection> ArrowDirection;
    eng::Ref<eng::GameObject> FalseShadow;
    eng::Ref<eng::GameObject> ShadowsEffect;
    eng::Ref<Game::BloodControl> BloodUI;
    bool PlayerMonsterInitSOK = false;
    std::string DeadEffect; // name of the effect played on the fighter at its death ("Effect/<name>")
    eng::Vector3 BornPosition{};
    eng::Quaternion BornRotation{0, 0, 0, 0};
    std::string BornEffect;
    float BornEffectTime = 0.5f;
    eng::Vector3 BornEffectOffset{};
    std::string BornSoundName;
    std::string BornStatusID;
    std::vector<std::string> ModelEffects;
    float CharacterSpeed = 5;
    float MissileBindSpeed = 0;
    std::shared_ptr<Game::CameraSetting> CameraSetting;
    bool IsMounts = false;
    float _RepulseFriction = 0;
    std::string HitEffect;
    bool IsBoss = false;
    bool IsHitAnimByAI = false;
    bool DeadBodyVisiable = false;
    bool IsCustomColliderSize = false;
    bool IsVisible = true;
    bool IsColliderVisible = true;
    std::string ChangeSound; // clip name
    int CustomLayer = -1;
    float RotationSpeed = 0;
    float DeadTime = 3;
    bool IsHit = false;
    bool IsHitFlyOrDown = false;
    bool IsDropItem = true;
    eng::Ref<Game::WaveControl> WaveControl;
    float BloodUIHeight = 2;
    float EffectScale = 1;
    float ModelScale = 1;
    float HitUIHeight = 1;
    std::vector<eng::Ref<eng::Renderer>> Renderers;
    std::vector<eng::Ref<eng::MeshRenderer>> MeshRenderers;
    std::vector<eng::Ref<eng::SkinnedMeshRenderer>> SkinnedMeshRenderers;
    std::vector<eng::Ref<eng::Collider>> Colliders;
    std::vector<eng::Ref<eng::ParticleSystem>> Particles;
    std::vector<eng::Ref<Game::EffectControl>> EffectControls;
    std::vector<eng::Ref<Game::EffectControl>> EffectControlList;
    std::vector<eng::Ref<eng::GameObject>> _ModelEffects;
    std::vector<std::pair<eng::Ref<eng::Renderer>, std::vector<std::shared_ptr<eng::Material>>>> SourceMaterialMap;
    eng::Vector3 InitScale{1, 1, 1};
    eng::Vector3 TargetScale{1, 1, 1};
    float _ScaleSpeed = 0.1f;
    eng::Vector3 FallVelocity{0, -9.8f, 0};
    float m_RecoverTime = 1;
    float m_RecoverHP = 0;
    float m_RecoverCD = 0;
    bool InitVisible = true;
    bool IsRealShadow = false;

    // ---- set-up (CharacterControl.cpp, CharacterControlCamp.cpp) ----
    // (Re)initialises the fighter in 21 steps; a template with PlayerMonsterInitSOK keeps its state.
    void Init(std::shared_ptr<Game::CharacterData> inCharacterData, CampEnum inCamp, bool IsResetHP);
    // Sets Camp and puts the whole tree on the camp's layer (15 instead of 9 for a boss).
    void SetCamp(CampEnum inCamp);
    // Sets the target scale from InitScale and resizes the body collider to stand 10 units tall in the world.
    void SetBodyScale(float inScale);
    // Binds the body collider when not yet bound.
    void InitBody();

    // ---- movement and facing (CharacterControlMovement.cpp) ----
    // Walks or runs along a direction; a zero vector, a dead or a held fighter stops.
    void Move(eng::Vector3 inMoveDeltaVector);
    void FaceTo(eng::Vector3 inDirection);
    void FaceToImmediately(eng::Vector3 inDirection);
    // Sets the target facing; forced applies it at once.
    void Rotation(eng::Quaternion inRotation, bool Forced);
    // The unforced turn toward the target facing of a living fighter that can move and is not a sub-character.
    void TurnToward(eng::Quaternion inRotation);
    // The facing's yaw is within 7 degrees of the target's (no wrap: 359 against 1 is not done).
    bool IsSmoothRotationDone() const;
    void DirectChangePosition(eng::Vector3 inPosition);
    void MoveBody(eng::Vector3 inMotion);
    bool IsBodyEnable();
    void SetIsBodyEnable(bool value);
    float Radius();
    // Aims along the move direction for a charging skill.
    void Charge();
    // The direction a skill is aimed in (see the rules in CharacterControlMovement.cpp).
    eng::Vector3 AttackDirection(const SkillStaticData* inSkillStaticData);
    void SetWalkType(EWalkType inWalkType);
    void SetNowSpeed(float inSpeed);
    void SetMissileBindSpeed(float inSpeed);
    void ResetSpeed();
    // CharacterSpeed + MissileBindSpeed.
    float NowSpeed() const;
    // The speed used this frame.
    float GetNowSpeed();
    // The same, with what CanMove answers now given.
    float GetNowSpeed(bool canMove);
    // max(0, _RepulseFriction + the attribute set's Friction).
    float RepulseFriction() const;
    void SetRepulseFriction(float value) { _RepulseFriction = value; }

    // ---- queries (CharacterControlQueries.cpp) ----
    bool IsDead() const;
    bool CanMove();
    bool CanUseSkill();
    bool IsInvincibility();
    bool CanBeAttackTarget(CampEnum inSourceCamp) const;
    bool CanSelect() const;
    bool IsRemotePlayer() const;
    bool IsNetNoBeHit() const;
    std::string RoleName() const;
    std::string CharacterName() const;
    int GetElement() const;
    std::string GetWaveName() const;
    float ParticleScale() const { return EffectScale; }
    // Bound on first use (null when the object has none; looked up again while none is bound). The bound one is
    // read inline: every hit's reaction and every frame's move ask it.
    Game::CharacterAnimatorControl* CharacterAnimatorControl() {
        if (Game::CharacterAnimatorControl* bound = m_CharacterAnimatorControl.Get()) return bound;
        return BindAnimatorControl();
    }
    // Created on first use.
    Game::CharacterBattleCalculate& CharacterBattleCalculate();

    // ---- visibility, revival, shadow and arrow (the fighter's upkeep; CharacterControl.cpp) ----
    bool Visible() const { return IsVisible; }
    void SetVisible(bool v);
    void SetColliderVisible(bool v);
    void SetChangeCharacterVisible(bool inVisible);
    // Visibility back to InitVisible, the animator revived, HP to the maximum.
    void ResetHP();
    void ReviveFromDead();
    void InitEquipment();
    void CreateArrowDirection();
    void RealShadow(bool IsOpen);
    // The first call records every renderer's materials; later calls give them back.
    void ResetModel();
    bool ColliderVisible() const { return IsColliderVisible; }
    // The model parts of an avatar fighter were combined: renderers and colliders collected again, the
    // visibility applied to them, the animator rebound.
    void AvatarPartFinish();
    // Puts back the materials the corpse replaced, then every flash component of the tree
    // puts back its recorded look (ends a tint: freeze, power body).
    void ResetRender();
    // A sub-character stands at its parent's origin, unturned.
    void ResetSubCharacter();
    // The first skinned renderer of the tree is seen by a camera; false without one.
    bool IsInCameraView();

    // ---- death (CharacterControlDeath.cpp) ----
    // HP reached 0: the stage limit grows by AddTime and, while the object is active, ProcessDead starts.
    void StartDeadProcess();
    // The death routine: statuses off, the wave told, the death played, the AI stopped, then after DeadTime
    // the revive check, the level design (main character) or the corpse (anyone else).
    eng::Routine ProcessDead();
    // Turns a dead fighter into a dissolving corpse; nothing for a living one or one whose corpse stays.
    void ProcessDeadBody();
    // Whether this fighter's death is held: handed to the partner, decided by the room, or waiting on the
    // revive panel.
    bool CheckReviveProcess();

    // ---- the battle pet (CharacterControlDeath.cpp) ----
    // From the data's equipped pet; from a model name under "Pet/" (falling back to "Pet/E000_000"); from a
    // loaded template.
    void CoCreatePet();
    void CoCreatePet(const std::string& inModelName);
    void CoCreatePet(const eng::Template& inTemplate);
    // Every material swap of the tree's active objects applies its replacement materials.
    void ChangeMaterialsBySetting();

    std::string_view TypeName() const override { return "CharacterControl"; }
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // CharacterAnimatorControl's look-up, while none is bound.
    Game::CharacterAnimatorControl* BindAnimatorControl();
    void InitRender();
    void SetRenderVisible(bool v);
    void ProcessDefaultStatus();
    void CreatePet();
    void DestroyPet();
    // Moves the tree between the dead layer and the camp layer when the fighter dies, hides or comes back.
    void ProcessLayer();
    void ProcessFalseShadow();
    // Revival steps 2 to 4: the corpse fade removed and the looks restored.
    void RemoveCorpse();
    // The camp's layer, with the boss rule.
    int CampLayer() const;
    void SetAllLayer(int layer);
    void RecoverHP();
    void ProcessAnimationSpeed();
    void ProcessCharge();

    bool renderInitialised_ = false;
    // The materials each skinned renderer wore before the corpse material replaced them.
    std::vector<std::pair<eng::Ref<eng::Renderer>, std::vector<std::shared_ptr<eng::Material>>>> corpseMaterials_;
    bool modelRecorded_ = false;
};
ENG_RECORD_DECLARE(CharacterControl)
ENG_REGISTER_COMPONENT(CharacterControl)

} // namespace Game
