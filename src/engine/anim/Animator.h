#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverride.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/core/Component.h"

namespace eng {

namespace reflect {
class RecordDesc;
}

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays a controller's state machine on its object: parameters, one current state per layer (and a next one
// during a transition), clip events sent to the object's components, state behaviours. The AnimatorSystem
// advances every active and enabled animator once per frame, after Update and before LateUpdate.
//
// Disabling the component or its object puts every layer back on its default state and every parameter back to
// its default on the next enable, unless keepStateOnDisable is set.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    std::string_view TypeName() const override { return "Animator"; }
    bool WantsUpdate() const override { return false; }

    // Controller. Setting one starts every layer on its default state with default parameters. An override whose
    // base is the controller already playing only swaps the clips and keeps states and parameters.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    void SetController(std::shared_ptr<AnimatorOverride> overrideController);
    // Parses and sets; false (logged, the animator unchanged) when the text is not a usable controller.
    bool SetControllerJson(std::string_view jsonText, std::string_view source = {});
    bool LoadController(const std::string& path);
    // The asset path of a controller document ("Animators/Fighter"); templates name the controller this way. When
    // the animator is enabled without a controller, the path is resolved through the controller loader.
    std::string controllerPath;
    using ControllerLoader = std::shared_ptr<const AnimatorController> (*)(const std::string& path);
    // The engine's asset layer installs its loader (the built-in resources); without one a path stays unresolved.
    static void SetControllerLoader(ControllerLoader loader);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    const std::shared_ptr<AnimatorOverride>& overrideController() const { return override_; }
    bool hasController() const { return controller_ != nullptr; }

    float speed() const { return speed_; }
    void SetSpeed(float value);
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool applyRootMotion = false;
    bool keepStateOnDisable = false;
    // Holds the animation still for `seconds` of its update time (a hit pause); a new pause replaces the old one.
    void Pause(float seconds);
    bool isPaused() const { return pauseRemaining_ > 0; }

    // Parameters. Unknown names and wrong types are logged as warnings and ignored (reads give 0 / false).
    bool HasParameter(std::string_view name) const;
    bool HasParameter(std::string_view name, AnimatorParameterType type) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // The index of the controller's parameter of that name and type, -1 (nothing logged) when it has none; an index
    // holds while controller() is the same controller. SetFloatAt sets the float parameter at such an index (a
    // non-finite value is logged and ignored, as by SetFloat); an index out of range or of another type sets nothing.
    int FindParameter(std::string_view name, AnimatorParameterType type) const;
    void SetFloatAt(int index, float value);
    // A trigger stays set until a transition that tests it is taken, or until reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Layers and states.
    int layerCount() const;
    std::string_view GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination during a transition; empty otherwise.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    // The full path and its hash of the current state, and of the destination during a transition (empty and 0
    // otherwise): what GetCurrentAnimatorStateInfo / GetNextAnimatorStateInfo give, without working out the rest
    // of the state (checks made on every hit ask only this).
    std::string_view CurrentStateFullPath(int layer) const;
    int CurrentStateFullPathHash(int layer) const;
    int NextStateFullPathHash(int layer) const;
    bool IsInTransition(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;
    std::vector<std::string> CurrentClipNames(int layer) const;
    bool HasState(int layer, std::string_view name) const;

    // Switches at once to a state (short name or full path) at a normalized time; layer -1 takes the first layer
    // that has the state. The state's enter behaviours run on the next update. False (logged) when not found.
    bool Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    bool Play(int stateHash, int layer = -1, float normalizedTime = 0);
    // A transition to the state lasting `normalizedDuration` of the current state (seconds for the fixed-time
    // form); a transition already running is completed first.
    bool CrossFade(std::string_view state, float normalizedDuration, int layer = -1, float normalizedTime = 0);
    bool CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float normalizedTime = 0);

    // The clips played (overrides applied) and a lookup by clip name; null when missing.
    std::vector<std::shared_ptr<AnimationClip>> clips() const;
    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;

    // Behaviours added in code live until the controller is replaced.
    StateBehaviour* AddBehaviour(std::string_view state, std::unique_ptr<StateBehaviour> behaviour, int layer = 0);
    template <class T, class... Args> T* AddBehaviour(std::string_view state, Args&&... args) {
        return static_cast<T*>(AddBehaviour(state, std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T> T* GetBehaviour() const {
        for (auto& layer : behaviours_)
            for (auto& state : layer)
                for (auto& b : state)
                    if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    // Advances by `deltaTime` seconds of update time (the animator speed and pauses apply). The AnimatorSystem
    // calls it; tools and tests may call it directly.
    void Advance(float deltaTime);
    // Every layer back to its default state and every parameter to its default (no exit behaviours run).
    void Rebind();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;
    // The field description (engine/assets) reads the private settings.
    friend const reflect::RecordDesc& EngReflectRecord(const Animator*);

    struct StateRun {
        int state = -1;
        float normalizedTime = 0;
        bool entered = false; // enter behaviours ran
        bool fresh = true;    // not advanced since it began: the start of the event window is inclusive
    };
    struct LayerRun {
        StateRun current;
        StateRun next;
        bool inTransition = false;
        float transitionElapsed = 0;
        float transitionDuration = 0; // seconds
        float weight = 1;
    };
    struct ParamValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Guard {
        AliveFlag alive;
        std::uint64_t generation;
    };

    void Bind(bool keepState);
    void ResetRuntime();
    Guard MakeGuard() const { return {AliveToken(), generation_}; }
    bool Interrupted(const Guard& g) const { return !*g.alive || generation_ != g.generation; }

    const AnimatorStateDef* StateDef(int layer, int state) const;
    // The definition of a layer's current state, or of its destination during a transition (null otherwise).
    const AnimatorStateDef* LayerStateDef(int layer, bool next) const;
    const AnimationClip* ClipOf(int layer, int state) const;
    std::shared_ptr<AnimationClip> ClipPtrOf(int layer, int state) const;
    float StateSpeed(const AnimatorStateDef& def) const;
    float StateLengthSeconds(int layer, int state) const;
    AnimatorStateInfo MakeInfo(int layer, const StateRun& run) const;
    int ResolveLayer(int layer, std::string_view state, int& stateIndex) const;
    int ResolveLayerByHash(int layer, int hash, int& stateIndex) const;
    bool PlayResolved(int layer, int state, float normalizedTime);
    bool StartCrossFade(int layer, int state, float seconds, float normalizedTime);

    // One layer's update; returns false when a callback changed the animator and the update must stop.
    bool UpdateLayer(int layer, float delta);
    void AdvanceState(int layer, StateRun& run, float delta) const;
    bool FireEvents(int layer, int state, float fromNormalized, float toNormalized, bool inclusive);
    bool EvaluateTransitions(int layer, float fromNormalized, float toNormalized, bool inclusive);
    // A transition is ready when its conditions hold and, with an exit time, the play head reached it. The
    // conditions are asked first, in the loop over the transitions: most fail on their first (a flag not set).
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, int layer, float fromNormalized, float toNormalized,
                         bool inclusive) const;
    bool ConditionHolds(const AnimatorCondition& c) const;
    bool BeginTransition(int layer, const AnimatorTransition& t);
    enum class Call { Enter, Update, Exit };
    bool CallBehaviours(int layer, const StateRun& run, Call call);

    int ParamIndex(std::string_view name, AnimatorParameterType type, const char* action) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<AnimatorOverride> override_;
    std::vector<ParamValue> params_;
    std::vector<LayerRun> layers_;
    std::vector<std::vector<std::vector<std::unique_ptr<StateBehaviour>>>> behaviours_; // [layer][state][i]
    float speed_ = 1;
    float pauseRemaining_ = 0;
    bool rebindOnEnable_ = false;
    std::uint64_t generation_ = 0;
    int systemSlot_ = -1;
};

} // namespace eng
