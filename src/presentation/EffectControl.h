#pragma once

#include <functional>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace eng {
class GameObject;
class Template;
} // namespace eng

namespace Game {

// An effect object made from an effect template; the component on the template's root. So far its lifetime,
// creation from a template or by name on a target, and scaling; pooling, sounds and the battle's effect rules
// land with battle presentation.
class EffectControl : public eng::Component {
public:
    // Seconds of game time after which the effect destroys itself; 0 keeps it.
    float LifeTime = 0;

    std::string_view TypeName() const override { return "EffectControl"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;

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
    eng::Vector3 firstScale_{1, 1, 1};
    bool scaled_ = false;
};
ENG_RECORD(EffectControl, ENG_FIELD(LifeTime))
ENG_REGISTER_COMPONENT(EffectControl)

} // namespace Game
