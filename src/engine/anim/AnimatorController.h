#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// One test on a parameter. If and IfNot read bools and triggers; the others compare numbers with the threshold
// (ints compare as ints, Equals and NotEqual are exact for ints and floats alike).
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = -1; // index into the controller's parameters
    float threshold = 0;
};

// A way out of a state (or out of any state). Times are in normalized time of the source state unless
// fixedDuration says seconds.
struct AnimatorTransition {
    int destination = -1; // state index within the layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    bool fixedDuration = false;
    float offset = 0; // normalized start time in the destination
    // Any-state transitions only: whether it may restart the state that is already current.
    bool canTransitionToSelf = false;
};

// A behaviour named in the controller, made per animator through StateBehaviour::Register.
struct StateBehaviourEntry {
    std::string type;
    std::shared_ptr<const nlohmann::ordered_json> fields; // never null once parsed (an empty object)
};

struct AnimatorStateDef {
    std::string name;      // short name, e.g. "Normal" (may contain dots for nested machines: "PowerHit.thrown")
    std::string fullPath;  // "<layer>.<name>"
    std::string shortName; // the part after the last dot of name
    std::string tag;
    int nameHash = 0; // hash of shortName
    int fullPathHash = 0;
    int tagHash = 0;
    int clip = -1; // index into the controller's clips, -1 for a state without motion
    float speed = 1;
    int speedParameter = -1; // a float parameter multiplying the speed, -1 for none
    std::vector<AnimatorTransition> transitions;
    std::vector<StateBehaviourEntry> behaviours;
};

struct AnimatorLayerDef {
    std::string name;
    int defaultState = 0;
    float defaultWeight = 1;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> anyStateTransitions;
};

// A state machine description: parameters, clips and layers of states with transitions. Made from a JSON
// document (see docs/animation.md for the format); read-only once made and shared by every animator using it.
class AnimatorController {
public:
    // Parsing never throws. Malformed JSON or a document without a usable layer is logged and gives nullptr;
    // a bad transition, condition, parameter or behaviour entry is logged and skipped.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view jsonText, std::string_view source = {});
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::ordered_json& document,
                                                              std::string_view source = {});
    static std::shared_ptr<const AnimatorController> LoadFromFile(const std::string& path);

    // The stable 32-bit hash used for state names, full paths, tags and parameters (FNV-1a of the UTF-8 bytes).
    static int StringToHash(std::string_view text);

    const std::string& name() const { return name_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorLayerDef>& layers() const { return layers_; }
    const std::vector<std::shared_ptr<AnimationClip>>& clips() const { return clips_; }

    // -1 when missing.
    int ParameterIndex(std::string_view name) const;
    int ParameterIndexByHash(int hash) const;
    int ClipIndex(std::string_view name) const;
    int LayerIndex(std::string_view name) const;
    // A state of a layer by short name, name or full path ("Base Layer.Normal"); -1 when missing.
    int FindState(int layer, std::string_view name) const;
    int FindStateByHash(int layer, int hash) const;

private:
    struct Builder;
    int FindStateIn(const AnimatorLayerDef& layer, int layerIndex, std::string_view name) const;

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<std::shared_ptr<AnimationClip>> clips_;
    std::vector<AnimatorLayerDef> layers_;
    std::unordered_map<int, int> parameterByHash_;
};

} // namespace eng
