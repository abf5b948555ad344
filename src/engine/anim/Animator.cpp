#include "engine/anim/Animator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {
// A pass shorter than this is treated as this long, so that normalized time stays finite.
constexpr float kMinPassSeconds = 1e-3f;
// Loop passes whose events one update may fire; a larger jump skips the rest instead of looping without end.
constexpr int kMaxEventPasses = 16;
// Length of a state without a clip.
constexpr float kNoClipLength = 1.0f;
} // namespace

Animator::Animator() = default;

Animator::~Animator() {
    if (systemSlot_ >= 0)
        if (auto* e = Engine::TryCurrent())
            if (auto* s = e->FindSystem<AnimatorSystem>()) s->Remove(this);
}

// ---- controller ---------------------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    override_.reset();
    controller_ = std::move(controller);
    Bind(false);
}

void Animator::SetController(std::shared_ptr<AnimatorOverride> overrideController) {
    if (!overrideController) {
        SetController(std::shared_ptr<const AnimatorController>());
        return;
    }
    const bool sameBase = controller_ && controller_ == overrideController->base();
    override_ = std::move(overrideController);
    if (sameBase) {
        ++generation_;
        return;
    }
    controller_ = override_->base();
    Bind(false);
}

bool Animator::SetControllerJson(std::string_view jsonText, std::string_view source) {
    auto c = AnimatorController::Parse(jsonText, source);
    if (!c) return false;
    SetController(std::move(c));
    return true;
}

bool Animator::LoadController(const std::string& path) {
    auto c = AnimatorController::LoadFromFile(path);
    if (!c) return false;
    SetController(std::move(c));
    return true;
}

void Animator::Bind(bool keepState) {
    ++generation_;
    behaviours_.clear();
    if (!controller_) {
        params_.clear();
        layers_.clear();
        return;
    }
    if (!keepState) ResetRuntime();
    const auto& layers = controller_->layers();
    behaviours_.resize(layers.size());
    for (std::size_t l = 0; l < layers.size(); ++l) {
        behaviours_[l].resize(layers[l].states.size());
        for (std::size_t s = 0; s < layers[l].states.size(); ++s)
            for (const auto& entry : layers[l].states[s].behaviours)
                if (auto b = StateBehaviour::Create(entry.type)) {
                    b->Configure(*entry.fields);
                    behaviours_[l][s].push_back(std::move(b));
                }
    }
}

void Animator::ResetRuntime() {
    params_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters())
        params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const auto& l : controller_->layers()) {
        LayerRun run;
        run.current.state = l.defaultState;
        run.weight = l.defaultWeight;
        layers_.push_back(run);
    }
}

void Animator::Rebind() {
    ++generation_;
    pauseRemaining_ = 0;
    ResetRuntime();
}

void Animator::SetSpeed(float value) {
    speed_ = std::isfinite(value) ? value : 1.0f;
}

void Animator::Pause(float seconds) {
    pauseRemaining_ = (std::isfinite(seconds) && seconds > 0) ? seconds : 0.0f;
}

// ---- life cycle ---------------------------------------------------------------------------------------------

namespace {
Animator::ControllerLoader g_controllerLoader = nullptr;
} // namespace

void Animator::SetControllerLoader(ControllerLoader loader) {
    g_controllerLoader = loader;
}

void Animator::OnEnable() {
    if (!controller_ && !controllerPath.empty()) {
        if (!g_controllerLoader)
            log::Warning("animator on \"{}\": no controller loader for \"{}\"", gameObject().name(), controllerPath);
        else if (auto loaded = g_controllerLoader(controllerPath))
            SetController(std::move(loaded));
        else
            log::Error("animator on \"{}\": controller \"{}\" not found", gameObject().name(), controllerPath);
    }
    if (rebindOnEnable_) {
        rebindOnEnable_ = false;
        Rebind();
    }
    if (auto* e = Engine::TryCurrent()) e->System<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
    ++generation_; // stops an update in progress
    if (!keepStateOnDisable) rebindOnEnable_ = true;
    if (auto* e = Engine::TryCurrent())
        if (auto* s = e->FindSystem<AnimatorSystem>()) s->Remove(this);
}

// ---- parameters ---------------------------------------------------------------------------------------------

namespace {
const char* ParamTypeName(AnimatorParameterType t) {
    switch (t) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}
} // namespace

int Animator::ParamIndex(std::string_view name, AnimatorParameterType type, const char* action) const {
    if (!controller_) {
        log::Debug("animator on \"{}\": {} \"{}\" without a controller", gameObject().name(), action, name);
        return -1;
    }
    const int index = controller_->ParameterIndex(name);
    if (index < 0) {
        log::Warning("animator on \"{}\": parameter \"{}\" does not exist", gameObject().name(), name);
        return -1;
    }
    const auto actual = controller_->parameters()[static_cast<std::size_t>(index)].type;
    if (actual != type) {
        log::Warning("animator on \"{}\": parameter \"{}\" is a {}, not a {}", gameObject().name(), name,
                     ParamTypeName(actual), ParamTypeName(type));
        return -1;
    }
    return index;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->ParameterIndex(name) >= 0;
}

bool Animator::HasParameter(std::string_view name, AnimatorParameterType type) const {
    return FindParameter(name, type) >= 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = ParamIndex(name, AnimatorParameterType::Bool, "set bool"); i >= 0) params_[std::size_t(i)].b = value;
}
bool Animator::GetBool(std::string_view name) const {
    int i = ParamIndex(name, AnimatorParameterType::Bool, "get bool");
    return i >= 0 && params_[std::size_t(i)].b;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = ParamIndex(name, AnimatorParameterType::Int, "set int"); i >= 0) params_[std::size_t(i)].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    int i = ParamIndex(name, AnimatorParameterType::Int, "get int");
    return i >= 0 ? params_[std::size_t(i)].i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (!std::isfinite(value)) {
        log::Warning("animator on \"{}\": float \"{}\" set to a non-finite value; ignored", gameObject().name(), name);
        return;
    }
    if (int i = ParamIndex(name, AnimatorParameterType::Float, "set float"); i >= 0) params_[std::size_t(i)].f = value;
}
int Animator::FindParameter(std::string_view name, AnimatorParameterType type) const {
    const int i = controller_ ? controller_->ParameterIndex(name) : -1;
    return i >= 0 && controller_->parameters()[static_cast<std::size_t>(i)].type == type ? i : -1;
}
void Animator::SetFloatAt(int index, float value) {
    if (!controller_ || index < 0 || static_cast<std::size_t>(index) >= params_.size() ||
        static_cast<std::size_t>(index) >= controller_->parameters().size())
        return;
    const AnimatorParameter& parameter = controller_->parameters()[static_cast<std::size_t>(index)];
    if (parameter.type != AnimatorParameterType::Float) return;
    if (!std::isfinite(value)) {
        log::Warning("animator on \"{}\": float \"{}\" set to a non-finite value; ignored", gameObject().name(),
                     parameter.name);
        return;
    }
    params_[static_cast<std::size_t>(index)].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    int i = ParamIndex(name, AnimatorParameterType::Float, "get float");
    return i >= 0 ? params_[std::size_t(i)].f : 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
    if (int i = ParamIndex(name, AnimatorParameterType::Trigger, "set trigger"); i >= 0)
        params_[std::size_t(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParamIndex(name, AnimatorParameterType::Trigger, "reset trigger"); i >= 0)
        params_[std::size_t(i)].b = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    int i = ParamIndex(name, AnimatorParameterType::Trigger, "read trigger");
    return i >= 0 && params_[std::size_t(i)].b;
}

// ---- queries ------------------------------------------------------------------------------------------------

int Animator::layerCount() const {
    return static_cast<int>(layers_.size());
}

std::string_view Animator::GetLayerName(int layer) const {
    if (!controller_ || layer < 0 || layer >= layerCount()) return {};
    return controller_->layers()[std::size_t(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    return controller_ ? controller_->LayerIndex(name) : -1;
}

float Animator::GetLayerWeight(int layer) const {
    return (layer >= 0 && layer < layerCount()) ? layers_[std::size_t(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < layerCount() && std::isfinite(weight))
        layers_[std::size_t(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

const AnimatorStateDef* Animator::StateDef(int layer, int state) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers().size())) return nullptr;
    const auto& states = controller_->layers()[std::size_t(layer)].states;
    return (state >= 0 && state < static_cast<int>(states.size())) ? &states[std::size_t(state)] : nullptr;
}

std::shared_ptr<AnimationClip> Animator::ClipPtrOf(int layer, int state) const {
    const auto* def = StateDef(layer, state);
    if (!def || def->clip < 0) return nullptr;
    if (override_) return override_->Resolve(def->clip);
    return controller_->clips()[std::size_t(def->clip)];
}

const AnimationClip* Animator::ClipOf(int layer, int state) const {
    const auto* def = StateDef(layer, state);
    if (!def || def->clip < 0) return nullptr;
    if (override_) return override_->Resolve(def->clip).get();
    return controller_->clips()[std::size_t(def->clip)].get();
}

float Animator::StateSpeed(const AnimatorStateDef& def) const {
    float s = def.speed;
    if (def.speedParameter >= 0) s *= params_[std::size_t(def.speedParameter)].f;
    return s;
}

float Animator::StateLengthSeconds(int layer, int state) const {
    const auto* def = StateDef(layer, state);
    if (!def) return 0;
    const auto* clip = ClipOf(layer, state);
    const float clipLength = clip ? clip->length() : kNoClipLength;
    const float s = std::fabs(StateSpeed(*def));
    return s > 0 ? clipLength / s : clipLength;
}

AnimatorStateInfo Animator::MakeInfo(int layer, const StateRun& run) const {
    AnimatorStateInfo info;
    const auto* def = StateDef(layer, run.state);
    if (!def) return info;
    info.name = def->name;
    info.fullPath = def->fullPath;
    info.shortNameHash = def->nameHash;
    info.fullPathHash = def->fullPathHash;
    info.tagHash = def->tagHash;
    info.normalizedTime = run.normalizedTime;
    info.length = StateLengthSeconds(layer, run.state);
    info.speed = def->speed;
    info.speedMultiplier = def->speedParameter >= 0 ? params_[std::size_t(def->speedParameter)].f : 1.0f;
    const auto* clip = ClipOf(layer, run.state);
    info.loop = clip && clip->loop();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return MakeInfo(layer, layers_[std::size_t(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || !layers_[std::size_t(layer)].inTransition) return {};
    return MakeInfo(layer, layers_[std::size_t(layer)].next);
}

const AnimatorStateDef* Animator::LayerStateDef(int layer, bool next) const {
    if (layer < 0 || layer >= layerCount()) return nullptr;
    const auto& run = layers_[std::size_t(layer)];
    if (next && !run.inTransition) return nullptr;
    return StateDef(layer, next ? run.next.state : run.current.state);
}

std::string_view Animator::CurrentStateFullPath(int layer) const {
    const auto* def = LayerStateDef(layer, false);
    return def ? std::string_view(def->fullPath) : std::string_view{};
}

int Animator::CurrentStateFullPathHash(int layer) const {
    const auto* def = LayerStateDef(layer, false);
    return def ? def->fullPathHash : 0;
}

int Animator::NextStateFullPathHash(int layer) const {
    const auto* def = LayerStateDef(layer, true);
    return def ? def->fullPathHash : 0;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[std::size_t(layer)].inTransition;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> out;
    if (layer < 0 || layer >= layerCount()) return out;
    const auto& run = layers_[std::size_t(layer)];
    if (auto clip = ClipPtrOf(layer, run.current.state)) {
        float w = 1;
        if (run.inTransition && run.transitionDuration > 0)
            w = 1 - std::clamp(run.transitionElapsed / run.transitionDuration, 0.0f, 1.0f);
        out.push_back({std::move(clip), w});
    }
    return out;
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> out;
    if (!IsInTransition(layer)) return out;
    const auto& run = layers_[std::size_t(layer)];
    if (auto clip = ClipPtrOf(layer, run.next.state)) {
        const float w =
            run.transitionDuration > 0 ? std::clamp(run.transitionElapsed / run.transitionDuration, 0.0f, 1.0f) : 1;
        out.push_back({std::move(clip), w});
    }
    return out;
}

std::vector<std::string> Animator::CurrentClipNames(int layer) const {
    std::vector<std::string> out;
    for (auto& c : GetCurrentAnimatorClipInfo(layer))
        out.push_back(c.clip->name());
    return out;
}

bool Animator::HasState(int layer, std::string_view name) const {
    return controller_ && controller_->FindState(layer, name) >= 0;
}

std::vector<std::shared_ptr<AnimationClip>> Animator::clips() const {
    if (override_) return override_->Clips();
    if (controller_) return controller_->clips();
    return {};
}

std::shared_ptr<AnimationClip> Animator::FindClip(std::string_view name) const {
    for (auto& c : clips())
        if (c && c->name() == name) return c;
    return nullptr;
}

StateBehaviour* Animator::AddBehaviour(std::string_view state, std::unique_ptr<StateBehaviour> behaviour, int layer) {
    const int index = controller_ ? controller_->FindState(layer, state) : -1;
    if (index < 0 || !behaviour) {
        log::Error("animator on \"{}\": cannot add a behaviour to unknown state \"{}\" of layer {}",
                   gameObject().name(), state, layer);
        return nullptr;
    }
    auto& list = behaviours_[std::size_t(layer)][std::size_t(index)];
    list.push_back(std::move(behaviour));
    return list.back().get();
}

// ---- play ---------------------------------------------------------------------------------------------------

int Animator::ResolveLayer(int layer, std::string_view state, int& stateIndex) const {
    stateIndex = -1;
    if (!controller_) return -1;
    if (layer >= 0) {
        stateIndex = controller_->FindState(layer, state);
        return stateIndex >= 0 ? layer : -1;
    }
    for (int l = 0; l < layerCount(); ++l)
        if ((stateIndex = controller_->FindState(l, state)) >= 0) return l;
    return -1;
}

int Animator::ResolveLayerByHash(int layer, int hash, int& stateIndex) const {
    stateIndex = -1;
    if (!controller_) return -1;
    if (layer >= 0) {
        stateIndex = controller_->FindStateByHash(layer, hash);
        return stateIndex >= 0 ? layer : -1;
    }
    for (int l = 0; l < layerCount(); ++l)
        if ((stateIndex = controller_->FindStateByHash(l, hash)) >= 0) return l;
    return -1;
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    int index = -1;
    const int l = ResolveLayer(layer, state, index);
    if (l < 0) {
        log::Warning("animator on \"{}\": state \"{}\" could not be found", gameObject().name(), state);
        return false;
    }
    return PlayResolved(l, index, normalizedTime);
}

bool Animator::Play(int stateHash, int layer, float normalizedTime) {
    int index = -1;
    const int l = ResolveLayerByHash(layer, stateHash, index);
    if (l < 0) {
        log::Warning("animator on \"{}\": no state with hash {}", gameObject().name(), stateHash);
        return false;
    }
    return PlayResolved(l, index, normalizedTime);
}

bool Animator::PlayResolved(int layer, int state, float normalizedTime) {
    ++generation_;
    const auto guard = MakeGuard();
    LayerRun run = layers_[std::size_t(layer)];
    layers_[std::size_t(layer)].inTransition = false;
    StateRun fresh;
    fresh.state = state;
    fresh.normalizedTime = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
    layers_[std::size_t(layer)].current = fresh;
    // Exit behaviours of what was playing; they see the new state already in place.
    if (run.current.entered && !CallBehaviours(layer, run.current, Call::Exit)) return true;
    if (run.inTransition && run.next.entered && !Interrupted(guard)) CallBehaviours(layer, run.next, Call::Exit);
    return true;
}

bool Animator::CrossFade(std::string_view state, float normalizedDuration, int layer, float normalizedTime) {
    int index = -1;
    const int l = ResolveLayer(layer, state, index);
    if (l < 0) {
        log::Warning("animator on \"{}\": state \"{}\" could not be found", gameObject().name(), state);
        return false;
    }
    const auto& run = layers_[std::size_t(l)];
    const float seconds = std::max(0.0f, normalizedDuration) *
                          StateLengthSeconds(l, run.inTransition ? run.next.state : run.current.state);
    return StartCrossFade(l, index, seconds, normalizedTime);
}

bool Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer, float normalizedTime) {
    int index = -1;
    const int l = ResolveLayer(layer, state, index);
    if (l < 0) {
        log::Warning("animator on \"{}\": state \"{}\" could not be found", gameObject().name(), state);
        return false;
    }
    return StartCrossFade(l, index, std::max(0.0f, seconds), normalizedTime);
}

bool Animator::StartCrossFade(int layer, int state, float seconds, float normalizedTime) {
    if (!(seconds > 0)) return PlayResolved(layer, state, normalizedTime);
    ++generation_;
    const auto guard = MakeGuard();
    auto& run = layers_[std::size_t(layer)];
    if (run.inTransition) {
        // Complete the running transition first.
        const StateRun old = run.current;
        run.current = run.next;
        run.inTransition = false;
        if (old.entered && !CallBehaviours(layer, old, Call::Exit)) return true;
    }
    auto& r = layers_[std::size_t(layer)];
    r.next = StateRun{};
    r.next.state = state;
    r.next.normalizedTime = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
    r.inTransition = true;
    r.transitionElapsed = 0;
    r.transitionDuration = seconds;
    return true;
}

// ---- update -------------------------------------------------------------------------------------------------

void Animator::Advance(float deltaTime) {
    if (!controller_ || !std::isfinite(deltaTime)) return;
    if (pauseRemaining_ > 0) {
        pauseRemaining_ -= deltaTime;
        if (pauseRemaining_ > 0)
            deltaTime = 0;
        else {
            deltaTime = -pauseRemaining_;
            pauseRemaining_ = 0;
        }
    }
    const float delta = deltaTime * speed_;
    const auto alive = AliveToken();
    const auto* controller = controller_.get();
    for (int l = 0; l < layerCount(); ++l) {
        if (UpdateLayer(l, delta)) continue;
        // A Play inside a callback only cuts that layer's update short; a new controller or a disable stops all.
        if (!*alive || controller_.get() != controller || !isActiveAndEnabled()) return;
    }
}

bool Animator::CallBehaviours(int layer, const StateRun& run, Call call) {
    if (layer >= static_cast<int>(behaviours_.size())) return true;
    auto& list = behaviours_[std::size_t(layer)];
    if (run.state < 0 || run.state >= static_cast<int>(list.size()) || list[std::size_t(run.state)].empty())
        return true;
    if (call == Call::Update && std::none_of(list[std::size_t(run.state)].begin(), list[std::size_t(run.state)].end(),
                                             [](const auto& b) { return b->UsesUpdates(); }))
        return true;
    const auto guard = MakeGuard();
    const auto info = MakeInfo(layer, run);
    // Indexes, not iterators: a behaviour may add behaviours or replace the controller.
    for (std::size_t i = 0; i < behaviours_[std::size_t(layer)][std::size_t(run.state)].size(); ++i) {
        StateBehaviour* b = behaviours_[std::size_t(layer)][std::size_t(run.state)][i].get();
        switch (call) {
        case Call::Enter:
            b->OnStateEnter(*this, info, layer);
            break;
        case Call::Update:
            b->OnStateUpdate(*this, info, layer);
            break;
        case Call::Exit:
            b->OnStateExit(*this, info, layer);
            break;
        }
        if (Interrupted(guard)) return false;
    }
    return true;
}

void Animator::AdvanceState(int layer, StateRun& run, float delta) const {
    const auto* def = StateDef(layer, run.state);
    if (!def) return;
    const auto* clip = ClipOf(layer, run.state);
    const float clipLength = std::max(kMinPassSeconds, clip ? clip->length() : kNoClipLength);
    float nt = run.normalizedTime + delta * StateSpeed(*def) / clipLength;
    nt = std::max(0.0f, nt);
    if (!(clip && clip->loop())) nt = std::min(nt, 1.0f);
    run.normalizedTime = nt;
}

bool Animator::FireEvents(int layer, int state, float from, float to, bool inclusive) {
    const auto* clip = ClipOf(layer, state);
    if (!clip || clip->events().empty() || to < from || (to == from && !inclusive)) return true;
    const float length = clip->length();
    if (!clip->loop()) {
        from = std::min(from, 1.0f);
        to = std::min(to, 1.0f);
    }
    const auto guard = MakeGuard();
    // Keep the clip alive while its handlers run (an override may drop it).
    const auto keep = ClipPtrOf(layer, state);
    const int firstPass = static_cast<int>(std::floor(from));
    const int lastPass = std::min(static_cast<int>(std::floor(to)), firstPass + kMaxEventPasses - 1);
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (std::size_t i = 0; i < keep->events().size(); ++i) {
            const auto& e = keep->events()[i];
            const float at = static_cast<float>(pass) + (length > 0 ? e.time / length : 0.0f);
            const bool inWindow = (inclusive ? at >= from : at > from) && at <= to;
            if (!inWindow) continue;
            const std::string name = e.functionName;
            if (!gameObject().SendMessage(name, e.ToMessageArg()))
                log::Debug("animation event \"{}\" of clip \"{}\" on \"{}\" has no receiver", name, keep->name(),
                           gameObject().name());
            if (Interrupted(guard)) return false;
        }
    }
    return true;
}

bool Animator::ConditionHolds(const AnimatorCondition& c) const {
    const auto& v = params_[std::size_t(c.parameter)];
    // The flags' modes read no type (most conditions are a bool or trigger set).
    if (c.mode == AnimatorConditionMode::If) return v.b;
    if (c.mode == AnimatorConditionMode::IfNot) return !v.b;
    const auto type = controller_->parameters()[std::size_t(c.parameter)].type;
    const bool isInt = type == AnimatorParameterType::Int;
    const float value = isInt ? static_cast<float>(v.i) : v.f;
    switch (c.mode) {
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot:
        break;
    case AnimatorConditionMode::Greater:
        return value > c.threshold;
    case AnimatorConditionMode::Less:
        return value < c.threshold;
    case AnimatorConditionMode::Equals:
        return value == c.threshold;
    case AnimatorConditionMode::NotEqual:
        return value != c.threshold;
    }
    return false;
}

inline bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions)
        if (!ConditionHolds(c)) return false;
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, int layer, float from, float to, bool inclusive) const {
    const auto& run = layers_[std::size_t(layer)].current;
    const auto* clip = ClipOf(layer, run.state);
    const bool loop = clip && clip->loop();
    if (loop && t.exitTime < 1) {
        // Checked once per loop, when the play head passes the exit time of that pass.
        const float frac = t.exitTime;
        const float k = std::ceil(from - frac);
        const float at = k + frac;
        return (inclusive ? at >= from : at > from) && at <= to;
    }
    // A non-looping state stops at 1, so a later exit time counts as its end.
    const float exit = loop ? t.exitTime : std::min(t.exitTime, 1.0f);
    return to >= exit;
}

bool Animator::BeginTransition(int layer, const AnimatorTransition& t) {
    // Triggers the transition tested are used up.
    for (const auto& c : t.conditions)
        if (controller_->parameters()[std::size_t(c.parameter)].type == AnimatorParameterType::Trigger)
            params_[std::size_t(c.parameter)].b = false;
    const auto guard = MakeGuard();
    auto& run = layers_[std::size_t(layer)];
    const float seconds = t.fixedDuration ? t.duration : t.duration * StateLengthSeconds(layer, run.current.state);
    StateRun dest;
    dest.state = t.destination;
    dest.normalizedTime = t.offset;
    if (seconds > 0) {
        run.next = dest;
        run.inTransition = true;
        run.transitionElapsed = 0;
        run.transitionDuration = seconds;
        run.next.entered = true;
        return CallBehaviours(layer, run.next, Call::Enter);
    }
    const StateRun old = run.current;
    run.current = dest;
    run.current.entered = true;
    if (old.entered && !CallBehaviours(layer, old, Call::Exit)) return false;
    if (Interrupted(guard)) return false;
    return CallBehaviours(layer, layers_[std::size_t(layer)].current, Call::Enter);
}

bool Animator::EvaluateTransitions(int layer, float from, float to, bool inclusive) {
    const auto& def = controller_->layers()[std::size_t(layer)];
    const int current = layers_[std::size_t(layer)].current.state;
    const auto ready = [&](const AnimatorTransition& t) {
        return ConditionsHold(t) && (!t.hasExitTime || ExitTimeReached(t, layer, from, to, inclusive));
    };
    for (const auto& t : def.anyStateTransitions) {
        if (t.destination == current && !t.canTransitionToSelf) continue;
        if (ready(t)) return BeginTransition(layer, t);
    }
    for (const auto& t : def.states[std::size_t(current)].transitions)
        if (ready(t)) return BeginTransition(layer, t);
    return true;
}

bool Animator::UpdateLayer(int layer, float delta) {
    const auto guard = MakeGuard();
    {
        auto& run = layers_[std::size_t(layer)];
        if (!run.current.entered) {
            run.current.entered = true;
            if (!CallBehaviours(layer, run.current, Call::Enter)) return false;
        }
        auto& r = layers_[std::size_t(layer)];
        if (r.inTransition && !r.next.entered) {
            r.next.entered = true;
            if (!CallBehaviours(layer, r.next, Call::Enter)) return false;
        }
    }
    auto& run = layers_[std::size_t(layer)];
    if (run.inTransition) {
        StateRun cur = run.current;
        StateRun next = run.next;
        AdvanceState(layer, run.current, delta);
        AdvanceState(layer, run.next, delta);
        run.current.fresh = run.next.fresh = false;
        run.transitionElapsed += std::fabs(delta);
        const float curTo = run.current.normalizedTime;
        const float nextTo = run.next.normalizedTime;
        if (!FireEvents(layer, cur.state, cur.normalizedTime, curTo, cur.fresh)) return false;
        if (!FireEvents(layer, next.state, next.normalizedTime, nextTo, next.fresh)) return false;
        auto& r = layers_[std::size_t(layer)];
        if (r.transitionElapsed >= r.transitionDuration) {
            const StateRun old = r.current;
            r.current = r.next;
            r.inTransition = false;
            if (old.entered && !CallBehaviours(layer, old, Call::Exit)) return false;
        }
    } else {
        const StateRun before = run.current;
        AdvanceState(layer, run.current, delta);
        run.current.fresh = false;
        const float to = run.current.normalizedTime;
        if (!FireEvents(layer, before.state, before.normalizedTime, to, before.fresh)) return false;
        if (!EvaluateTransitions(layer, before.normalizedTime, to, before.fresh)) return false;
    }
    if (Interrupted(guard)) return false;
    const StateRun cur = layers_[std::size_t(layer)].current;
    if (!CallBehaviours(layer, cur, Call::Update)) return false;
    const auto& r = layers_[std::size_t(layer)];
    if (r.inTransition) {
        const StateRun next = r.next;
        if (!CallBehaviours(layer, next, Call::Update)) return false;
    }
    return true;
}

} // namespace eng
