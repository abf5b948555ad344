#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "presentation/CameraShakeSetting.h"
#include "presentation/Wrapper.h"

namespace eng {
class AudioSource;
class GameObject;
class ParticleSystem;
class Template;
namespace ui {
class UIAnimation;
}
} // namespace eng

namespace Game {

class CharacterControl;
class CharacterDamageControl;
class MissileControl;
class XMotionTrail;

// The component on every effect template and effect, and the client's effect factory: effects are made by name
// or from a template, placed on a target or one of its bones, scaled to the model, given a life time and
// destroyed again; an effect that belongs to a missile's or a fighter's cache is hidden and handed back to it
// instead. Effects are on while the player's effect switch is. Main thread only.
class EffectControl : public eng::Component {
public:
    using EffectCallback = std::function<void(EffectControl*)>;
    using ObjectCallback = std::function<void(eng::GameObject*)>;

    static constexpr float DestroyDelay = 0.2f;
    static constexpr const char* EffectFolder = "Effect/";

    // Designer fields.
    // Seconds of game time after each start when the effect destroys itself; 0 or less: its owner destroys it.
    float LiveTime = 0;
    // A bone of the target the effect is attached to.
    std::string BindBoneName;
    // Added to the local position when the effect is placed.
    eng::Vector3 ShiftPosition{};
    // The clip name played at the effect on each start (empty: none).
    std::string Sound;
    // Without a bone name: sit at three quarters of the target fighter's HP-bar height.
    bool BindHPBarHeight = false;
    Game::CameraShakeSetting CameraShakeSetting;
    // Delay from the start to the camera shake.
    float CameraShakeTime = 0;
    // A bone of the target the effect is put at (not attached to).
    std::string CreateOnBoneName;
    bool IsRefrenceBoneRotation = false;
    eng::Vector3 RefrenceBoneRotation{};
    bool IsScaleByModel = true;
    bool IsFollowByEffectScale = false;
    // The "Effect/" template of a follow-up effect made where this one is destroyed (empty: none).
    std::string DestroyEffect;

    // Run-time state.
    eng::Ref<EffectControl> m_Prefab;
    eng::Ref<Game::MissileControl> m_OwnerMissile;
    bool IsWaitForDestory = false;
    std::shared_ptr<Util::Wrapper<eng::Vector3>> _DefaultScale;
    eng::Ref<Game::MissileControl> m_ExplosionMissile;
    eng::Ref<Game::CharacterDamageControl> m_HitOwnerCharacter;
    eng::Ref<Game::CharacterDamageControl> m_CollectOwnerCharacter;

    // The effect's components in its own object and all descendants, hidden ones included, collected on first use.
    const std::vector<eng::Ref<eng::ParticleSystem>>& ParticleSystems();
    const std::vector<eng::Ref<Game::XMotionTrail>>& XMotionTrails();
    const std::vector<eng::Ref<eng::ui::UIAnimation>>& AllAnimations();
    const std::vector<eng::Ref<eng::AudioSource>>& AudioSources();

    std::string_view TypeName() const override { return "EffectControl"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;

    // ---- the factory ----
    // The named effect at the target's position and rotation, named after it and placed on the target (left
    // attached when bound); the callback (may be empty) gets its object, or none with effects off, an empty name,
    // no target or a missing template.
    static void ProcessEffect(const std::string& inEffectName, eng::GameObject* inTarget, bool inIsBind,
                              const ObjectCallback& inCallback = {});
    // The same from a template, without renaming; none with effects off or no template.
    static eng::GameObject* ProcessEffectByPrefab(const eng::Template* effectTemplate, eng::GameObject* inTarget,
                                                  bool inIsBind);
    static eng::GameObject* ProcessEffectByPrefab(EffectControl* inPrefab, eng::GameObject* inTarget, bool inIsBind);
    // The named effect at a world position and rotation (no parent), given to the callback; none with effects off,
    // an empty name or a missing template ("Effect not found! " logged in battle). Nothing is made without a
    // callback.
    static void CreateEffect(const std::string& inEffectName, eng::Vector3 inPosition, eng::Quaternion inRotation,
                             const EffectCallback& inCallback);
    // The template "Effect/<name>" (through the battle's template cache when there is one), or none.
    static void GetPrefab(const std::string& inName, const EffectCallback& inCallback);
    // A copy of the template at the position and rotation (local to the parent when given), shown, remembering its
    // template; none without a template, or with effects off unless canIgnore is false.
    static EffectControl* CreateEffectByPrefab(EffectControl* inPrefab, eng::Vector3 inPosition,
                                               eng::Quaternion inRotation, eng::GameObject* inParent);
    static EffectControl* CreateEffectByPrefab(EffectControl* inPrefab, eng::Vector3 inPosition,
                                               eng::Quaternion inRotation, bool canIgnore, eng::GameObject* inParent);
    // A new effect object from a template path or a loaded template as a child of the parent (a scene root when
    // null), at the position and rotation in the parent's space; null (logged) for a missing template.
    static eng::GameObject* CreateEffectByPrefab(const std::string& effectTemplate, eng::Vector3 position,
                                                 eng::Quaternion rotation, eng::GameObject* parent);
    static eng::GameObject* CreateEffectByPrefab(const eng::Template* effectTemplate, eng::Vector3 position,
                                                 eng::Quaternion rotation, eng::GameObject* parent);
    // A hit effect of the fighter from its template path: the fighter's most recently cached one shown and
    // restarted there, else a new one scaled to the fighter that goes back into the fighter's cache when destroyed.
    static EffectControl* CreateHitEffect(const std::string& inPrefab, eng::Vector3 inPosition,
                                          eng::Quaternion inRotation, Game::CharacterControl& inCharacter);
    // One step effect of a collect skill on the fighter, reusing the fighter's effect of that name; the callback
    // is called (with none) only for an empty name.
    static void CreateCollectSkillEffect(const std::string& inEffectName, Game::CharacterControl& inCharacterControl,
                                         const ObjectCallback& inCallback = {});
    // Stops the effect and, DestroyDelay seconds of game time later, hands it back to its cache hidden or
    // destroys it; a follow-up effect is made where it stood. Nothing for none.
    static void DestoryEffect(EffectControl* inEffectControl);

    // ---- one effect ----
    // The start steps: life time, delayed camera shake, bone or HP-bar placement, creation on a bone, sound.
    void StartEffect();
    void RestartEffect();
    // Plays the particle systems and animations, switches the motion trails on, unmutes and plays the audio.
    void RestartChild();
    // Stops the particle systems and animations and switches the motion trails off (audio is left alone).
    void StopChild();
    // Mutes every audio channel of the effect.
    void StopAudio();
    // Stops the children of a missile's or hit effect, restores the recorded scale and ends the effect's own
    // routines (a pending shake).
    void StopEffect();
    // Scales from the recorded default scale: by the effect scale when IsFollowByEffectScale, else by the model
    // scale when IsScaleByModel, else not at all.
    void ScaleParticle(float inEffectScale, float inModelScale);
    void SetExplosionCache(Game::MissileControl* inMissile);
    void SetHitCharacterCache(Game::CharacterDamageControl* inCharacter);
    void ProcessBindBone();
    void ProcessCreateOnBone();

    // How many times the effect has started; a life-time routine acts only on the start that began it.
    int StartCount() const { return startStamp_; }

private:
    void RecordDefaultScale();
    // Places a made effect on the target: attached, bone or HP-bar height, ShiftPosition, detached unless bound.
    void PlaceOn(eng::GameObject& target, bool bind);
    static eng::Routine CoLiveTime(eng::Ref<EffectControl> effect, int stamp, float seconds);
    static eng::Routine CoDestroy(eng::Ref<EffectControl> effect, int stamp);
    eng::Routine CoShake();

    int startStamp_ = 0;
    bool destroyPending_ = false;
    bool collected_ = false;
    std::vector<eng::Ref<eng::ParticleSystem>> particleSystems_;
    std::vector<eng::Ref<Game::XMotionTrail>> motionTrails_;
    std::vector<eng::Ref<eng::ui::UIAnimation>> animations_;
    std::vector<eng::Ref<eng::AudioSource>> audioSources_;
};
ENG_RECORD_DECLARE(EffectControl)
ENG_REGISTER_COMPONENT(EffectControl)

} // namespace Game
