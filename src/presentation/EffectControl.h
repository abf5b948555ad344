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

// An effect object made from an effect template; the component on the template's root. So far only its
// lifetime and CreateEffectByPrefab; pooling and the battle's effect rules land with battle presentation.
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
    // The named effect template at the target's place (attached to the target when bound), handed to the
    // callback; the callback gets none at once for an empty name, no target or a template that did not load.
    static void ProcessEffect(const std::string& effectName, eng::GameObject* target, bool bound,
                              const std::function<void(eng::GameObject*)>& callback = {});
};
ENG_RECORD(EffectControl, ENG_FIELD(LifeTime))
ENG_REGISTER_COMPONENT(EffectControl)

} // namespace Game
