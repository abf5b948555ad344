#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Game {

class EffectControl;

// A host object "StaticCoroutine" for routines that belong to no component (not kept across scene loads).
class StaticCoroutine final : public eng::Component {
public:
    // The registered host: one already in the scene, else a new host object.
    static StaticCoroutine* instance();
    // Runs the routine on the host; when it has ended the host dies.
    static void DoCoroutine(eng::Routine routine);
    // Clears the registration and destroys the host object, which ends every routine still on it.
    static void Die();
    // Destroys the effect once its shown particle systems and motion trails have each had their wait.
    static void DestoryEffect(Game::EffectControl* effect);

    std::string_view TypeName() const override { return "StaticCoroutine"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    eng::Routine Perform(eng::Routine routine);
    static eng::Routine WaitForDestory(eng::Ref<Game::EffectControl> effect);
};

} // namespace Game
