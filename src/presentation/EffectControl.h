#pragma once

#include <functional>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace eng {
class GameObject;
class Template;
} // namespace eng

namespace Game {

class CharacterControl;
class MissileControl;

// An effect object made from an effect template; the component on the template's root. So far its lifetime,
// creation from a template or by name on a target, scaling, its sound, and the return of hit effects to the
// missile or fighter that reuses them; the battle's other effect rules land with battle presentation.
class EffectControl : public eng::Component {
public:
    // Seconds of game time after which the effect destroys itself; 0 keeps it.
    float LifeTime = 0;
    // Clip name of the effect's sound (empty: none).
    std::string Sound;
    // The template path it was made from (hit effects are reused per template).
    std::string TemplatePath;

    std::string_view TypeName() const override { return "EffectControl"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // When its life ends the effect goes inactive back into the missile's explosion cache (destroyed when the
    // missile is gone) instead of being destroyed.
    void SetExplosionCache(MissileControl* missile);
    // Silences every sound source of the effect's tree.
    void StopAudio();
    // A hit effect of the fighter: one of the fighter's cached hit effects of that template, reactivated and
    // placed, or a new one owned by the fighter (back into its cache when its life ends). None when the template
    // is missing.
    static EffectControl* CreateHitEffect(const std::string& effectTemplate, eng::Vector3 position,
                                          eng::Quaternion rotation, CharacterControl& fighter);
    // The Sound of the effect component on the template's root; empty for a missing template or none.
    static std::string TemplateSound(const std::string& effectTemplate);

    // A new effect object made from the template as a child of `parent` (a scene root when null), placed at the
    // position and rotation in the parent's space. Null (logged) for a missing template.
    static eng::GameObject* CreateEffectByPrefab(const std::string& effectTemplate, eng::Vector3 position,
                                                 eng::Quaternion rotation, eng::GameObject* parent);
    static eng::GameObject* CreateEffectByPrefab(const eng::Template* effectTemplate, eng::Vector3 position,
                                                 eng::Quaternion rotation, eng::GameObject* parent);
    // The effect "Effect/<name>" at the target's position and rotation, attached to it when bound, handed to the
    // callback when ready (at once from the template cache); none at once with effects switched off, an empty
    // name or no target, and none when the template is missing.
    static void ProcessEffect(const std::string& effectName, eng::GameObject* target, bool bound,
                              const std::function<void(eng::GameObject*)>& callback = {});
    // The effect made from the template at the target's position and rotation, left attached to it when bound;
    // none with effects switched off or no template.
    static eng::GameObject* ProcessEffectByPrefab(const eng::Template* effectTemplate, eng::GameObject* target,
                                                  bool bind);
    // Scales the effect from its scale at set-up by the effect scale, or by the model scale when the effect
    // scale is 1.
    void ScaleParticle(float effectScale, float modelScale);

private:
    // Waits out the life of an effect that a missile or fighter reuses, then hands it back.
    void StartReturnTimer();
    void ReturnToOwner();

    eng::Vector3 firstScale_{1, 1, 1};
    bool scaled_ = false;
    eng::Ref<eng::Component> ownerMissile_;
    eng::Ref<eng::Component> ownerFighter_;
    bool returnTimer_ = false;
};
ENG_RECORD(EffectControl, ENG_FIELD(LifeTime), ENG_FIELD(Sound))
ENG_REGISTER_COMPONENT(EffectControl)

} // namespace Game
