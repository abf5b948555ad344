/*
 * Hands the battle's component types to the engine's registry by naming them in code. A linker
 * leaves out a static library member that nothing refers to, together with its static
 * initialisers, so a type mentioned only by a scene or template could otherwise be unknown when
 * that content loads. RegisterBattleComponents is the single entry: it goes through lists of
 * types, then calls registration functions that the included headers declare.
 */
#include "stage/BattleRegistration.h"

#include "combat/CharacterControl.h"
#include "combat/CharacterControlProxy.h"
#include "combat/CharacterDamageControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStateBehaviours.h"
#include "combat/CharacterStatusControl.h"
#include "combat/FSMAIControl.h"
#include "combat/FlashControl.h"
#include "combat/MissileControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "presentation/AnimationEventUtility.h"
#include "presentation/AnimatorStateCallbacks.h"
#include "presentation/ArrowDirection.h"
#include "presentation/AudioSourceControl.h"
#include "presentation/AutoFightControl.h"
#include "presentation/AvatarPartControl.h"
#include "presentation/BattleCameraSettingUI.h"
#include "presentation/BattleDamageControl.h"
#include "presentation/BattleHPBarCanvas.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/BloodControl.h"
#include "presentation/BossWarningUIControl.h"
#include "presentation/CameraAnimatorControl.h"
#include "presentation/CameraControl.h"
#include "presentation/CameraControlSkipPanel.h"
#include "presentation/CameraShakeControl.h"
#include "presentation/ChangeColorAndScale.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/CharacterSkillButton.h"
#include "presentation/CharacterSkillDuplicateControl.h"
#include "presentation/CharacterTransparentControl.h"
#include "presentation/ComboHitControl.h"
#include "presentation/DragCameraControl.h"
#include "presentation/EffectControl.h"
#include "presentation/FollowCameraControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/GameStartUIControl.h"
#include "presentation/HPBarControl.h"
#include "presentation/HelpersControl.h"
#include "presentation/HitValueControl.h"
#include "presentation/JoystickControl.h"
#include "presentation/OnSoundList.h"
#include "presentation/PaperDollControl.h"
#include "presentation/PetCutInUIControl.h"
#include "presentation/PetFollowControl.h"
#include "presentation/ShakeObject.h"
#include "presentation/TimeFunctionControl.h"
#include "presentation/TrailControl.h"
#include "presentation/UISound.h"
#include "presentation/UVOffsetControl.h"
#include "presentation/UnscaledParticleSystem.h"
#include "presentation/UserControl.h"
#include "presentation/WarriorsStyleControl.h"
#include "presentation/XMotionTrail.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetMoveCharacter.h"
#include "rooms/GNetSkillCharacter.h"
#include "rooms/NetCharacter.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomNetworkManager.h"
#include "stage/BattleStageControl.h"
#include "stage/BloodObjectControl.h"
#include "stage/BreakObjectControl.h"
#include "stage/DoorControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/MonsterBornControl.h"
#include "stage/StageTimeControl.h"
#include "stage/TransferPointControl.h"
#include "stage/TrapControl.h"
#include "stage/TriggerEventControl.h"
#include "stage/WaveControl.h"

namespace Game {

namespace {
// Expands to one Register call per type, from left to right: RegisterAll<A, B> calls Register<A>()
// and then Register<B>(). No name is passed, so a type that needs a given one has to be registered
// by hand.
template <class... Ts> void RegisterAll() {
    auto& registry = eng::ComponentRegistry::Instance();
    (registry.Register<Ts>(), ...);
}
} // namespace

// Call it before loading content that names these types. A new component that only scenes or
// templates mention needs its header included above and its type added to a list here.
void RegisterBattleComponents() {
    // Some listed types have no include of their own name: CharacterMaterialsControl and
    // DeadDestoryControl, for example, come in through another header. An include that matches no
    // list entry may therefore still be needed.
    RegisterAll<CharacterControl, CharacterSkillControl, CharacterStatusControl, CharacterDamageControl, FSMAIControl,
                FlashControl, CharacterControlProxy, CharacterMaterialsControl, DeadDestoryControl, MissileControl>();
    RegisterAll<BattleStageControl, LevelDesignControl, WaveControl, DoorControl, TriggerEventControl,
                TransferPointControl, BreakObjectControl, StageTimeControl, MonsterBornControl>();
    RegisterAll<BloodObjectControl, TrapControl, TimeTrapControl, SpikeTrapControl>();
    RegisterAll<BattleHUDControl, CharacterAnimatorControl, UserControl, GameCameraControl, ArrowDirection,
                HelpersControl, AutoFightControl, BloodControl, CharacterTransparentControl, CameraAnimatorControl,
                WarriorsStyleControl, CDTimeControl, CharacterSkillButton, UVOffsetControl, AnimationEventUtility,
                CharacterSkillDuplicateControl, ShakeObject, BossWarningUIControl, ComboHitControl, JoystickControl>();
    RegisterAll<BattleSkillPointUI>();
    // Registered outside the helper because it takes an explicit name, prefix included. A lookup
    // by name has to match this text, so changing it would cut off content that uses it.
    eng::ComponentRegistry::Instance().Register<Battle::DamageControl>("Battle.DamageControl");
    RegisterAll<BattleHPBarCanvas, ObjectBloodControl, HPBarControl, HPBarLightControl, HitValueControl,
                HitValueFloatUp, CameraControlSkipPanel, CameraShakeControl, TimeFunctionControl, FollowCameraControl,
                CameraControl>();
    RegisterAll<RoomNetworkManager, RoomControl, GNetCharacter, GNetMoveCharacter, GNetSkillCharacter, NetCharacter>();
    RegisterAll<PetFollowControl, AvatarPartControl, PaperDollControl, ChangeColorAndScale>();
    RegisterAll<JoystickControl, DragCameraControl>();
    RegisterAll<GameStartUIControl, PetCutInUIControl, BattleCameraSettingUI>();
    RegisterAll<EffectControl, TrailControl, XMotionTrail, UnscaledParticleSystem, UISound, AudioSourceControl,
                OnSoundList>();
    // These families have registration functions of their own instead of a list here; a new member
    // of one belongs in its function.
    RegisterLevelDesignBehaviours();
    RegisterCharacterStateBehaviours();
    RegisterAnimatorStateCallbacks();
    // FlashControl's component type is already in the first list; this separate static call deals
    // with its shader.
    FlashControl::RegisterFighterShader();
}

} // namespace Game
