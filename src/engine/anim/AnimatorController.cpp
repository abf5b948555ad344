/*
 * Builds an animator controller from JSON and answers name and hash lookups on the result.
 * LoadFromFile passes a file's text to Parse, Parse passes the document to FromJson, and FromJson
 * drives a Builder that writes straight into the new controller. Parameters go in first, then
 * clips, then layers, because states, conditions and transitions are stored as indexes into lists
 * that must already be filled. An unusable entry is dropped or given a default so that the rest
 * still loads; unreadable text, a document that is not an object, an exception or the lack of a
 * usable layer gives null. Lookups answer -1 when nothing matches.
 */
#include "engine/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"
#include "engine/reflect/JsonDepth.h"

namespace eng {

using Json = nlohmann::ordered_json;

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts to unsigned char are needed because tolower is undefined for negative values other
    // than EOF, which a signed char gives for bytes above 127.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<AnimatorParameterType> ParameterTypeFromName(std::string_view s) {
    if (EqualsIgnoreCase(s, "float")) return AnimatorParameterType::Float;
    if (EqualsIgnoreCase(s, "int") || EqualsIgnoreCase(s, "integer")) return AnimatorParameterType::Int;
    if (EqualsIgnoreCase(s, "bool")) return AnimatorParameterType::Bool;
    if (EqualsIgnoreCase(s, "trigger")) return AnimatorParameterType::Trigger;
    return std::nullopt;
}

// Gives nullopt for an unknown name, which ParseCondition turns into a rejected condition. Case is
// ignored, so "ifnot" and "IfNot" are the same mode.
std::optional<AnimatorConditionMode> ConditionModeFromName(std::string_view s) {
    static constexpr std::pair<std::string_view, AnimatorConditionMode> kModes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual},
    };
    for (auto& [name, mode] : kModes)
        if (EqualsIgnoreCase(s, name)) return mode;
    return std::nullopt;
}

// Typed reads that log and fall back instead of throwing on a wrong type.
float Number(const Json& obj, const char* key, float fallback, std::string_view where) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number()) {
        log::Warning("animator controller {}: \"{}\" should be a number; using {}", where, key, fallback);
        return fallback;
    }
    // A value that is not finite as a float is replaced without a log line, so callers can clamp
    // the result without testing for NaN.
    const float v = it->get<float>();
    return std::isfinite(v) ? v : fallback;
}

// Only a JSON true or false counts: 1 or "true" is logged and gives the fallback.
bool Bool(const Json& obj, const char* key, bool fallback, std::string_view where) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_boolean()) {
        log::Warning("animator controller {}: \"{}\" should be true or false; using {}", where, key, fallback);
        return fallback;
    }
    return it->get<bool>();
}

// Unlike Number and Bool this logs nothing and treats a wrong type like a missing key. Callers
// test the result with empty(), which covers a missing key, a non-string value and an empty string
// at once.
std::string Text(const Json& obj, const char* key, std::string fallback = {}) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_string()) return fallback;
    return it->get<std::string>();
}

// The pointer refers into obj, so it is valid only while that document lives unchanged. Null
// stands for both a missing key and a wrong type, and only the wrong type is logged; an empty list
// is not null.
const Json* Array(const Json& obj, const char* key, std::string_view where) {
    auto it = obj.find(key);
    if (it == obj.end()) return nullptr;
    if (!it->is_array()) {
        log::Warning("animator controller {}: \"{}\" should be a list; ignored", where, key);
        return nullptr;
    }
    return &*it;
}

// Takes what follows the last dot: "Combat.Air.Slash" gives "Slash", and a name without a dot
// comes back whole.
std::string ShortNameOf(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

} // namespace

// Fills the controller it refers to while FromJson is still building it; as a nested type it may
// write the private lists. It must not outlive that controller. The source string only labels log
// messages.
struct AnimatorController::Builder {
    AnimatorController& c;
    std::string source;

    // A parameter's position in parameters_ is its identity for conditions and speed parameters,
    // so skipped entries take no index. This has to run before any layer is parsed.
    void ParseParameters(const Json& doc) {
        const Json* list = Array(doc, "parameters", source);
        if (!list) return;
        for (const Json& p : *list) {
            if (!p.is_object() || Text(p, "name").empty()) {
                log::Error("animator controller {}: a parameter without a name was skipped", source);
                continue;
            }
            AnimatorParameter param;
            param.name = Text(p, "name");
            // A missing type, or one that is not a string, means float; a string that names no
            // type drops the parameter.
            auto type = ParameterTypeFromName(Text(p, "type", "float"));
            if (!type) {
                log::Error("animator controller {}: parameter \"{}\" has unknown type \"{}\"; skipped", source,
                           param.name, Text(p, "type"));
                continue;
            }
            if (c.ParameterIndex(param.name) >= 0) {
                log::Error("animator controller {}: parameter \"{}\" is listed twice; the first is kept", source,
                           param.name);
                continue;
            }
            param.type = *type;
            const std::string where = source + " parameter " + param.name;
            switch (param.type) {
            case AnimatorParameterType::Float:
                param.defaultFloat = Number(p, "default", 0, where);
                break;
            case AnimatorParameterType::Int:
                // The clamp comes before the cast because converting a float outside the range of
                // int is undefined. A default of 3e9 becomes 2000000000, and 2.7 is cut to 2.
                param.defaultInt = static_cast<int>(std::clamp(Number(p, "default", 0, where), -2.0e9f, 2.0e9f));
                break;
            case AnimatorParameterType::Bool:
                param.defaultBool = Bool(p, "default", false, where);
                break;
            // A trigger takes no default from the document; a "default" key on one is not read.
            case AnimatorParameterType::Trigger:
                break;
            }
            // Must come before the push_back: size() is then the index the new parameter is about
            // to get (2 for the third one kept), and param.name has not been moved away yet.
            c.parameterByHash_[StringToHash(param.name)] = static_cast<int>(c.parameters_.size());
            c.parameters_.push_back(std::move(param));
        }
    }

    // Events keep the order of the document. One without a function name is dropped and the others
    // stay.
    std::vector<AnimationEvent> ParseEvents(const Json& clip, const std::string& clipName) {
        std::vector<AnimationEvent> out;
        const std::string where = source + " clip " + clipName;
        const Json* list = Array(clip, "events", where);
        if (!list) return out;
        for (const Json& e : *list) {
            if (!e.is_object() || Text(e, "function").empty()) {
                log::Error("animator controller {}: an event without a function was skipped", where);
                continue;
            }
            AnimationEvent ev;
            ev.time = Number(e, "time", 0, where);
            ev.functionName = Text(e, "function");
            // The event carries one argument: the first of string, object, int and float that is
            // present with a fitting type. With {"string": 5, "int": 3} the string is passed over
            // for its type and the argument is the integer 3. An object reference is kept as its
            // text, and "float" also accepts a whole number.
            if (auto it = e.find("string"); it != e.end() && it->is_string())
                ev.argument = it->get<std::string>();
            else if (auto o = e.find("object"); o != e.end() && o->is_string())
                ev.argument = o->get<std::string>();
            else if (auto i = e.find("int"); i != e.end() && i->is_number_integer())
                ev.argument = i->get<int>();
            else if (auto f = e.find("float"); f != e.end() && f->is_number())
                ev.argument = f->get<float>();
            out.push_back(std::move(ev));
        }
        return out;
    }

    // Appends without looking for a clip of the same name, so callers check ClipIndex first. The
    // returned index is what a state stores, so clips_ must only grow at the end. A clip without a
    // usable length gets 1, and it does not loop unless told to.
    int AddClip(const Json& obj, std::string fallbackName) {
        std::string name = Text(obj, "name", std::move(fallbackName));
        const std::string where = source + " clip " + name;
        auto clip = AnimationClip::Make(name, Number(obj, "length", 1, where), Bool(obj, "loop", false, where));
        clip->SetEvents(ParseEvents(obj, name));
        c.clips_.push_back(std::move(clip));
        return static_cast<int>(c.clips_.size()) - 1;
    }

    void ParseClips(const Json& doc) {
        const Json* list = Array(doc, "clips", source);
        if (!list) return;
        for (const Json& clip : *list) {
            if (!clip.is_object() || Text(clip, "name").empty()) {
                log::Error("animator controller {}: a clip without a name was skipped", source);
                continue;
            }
            if (c.ClipIndex(Text(clip, "name")) >= 0) {
                log::Error("animator controller {}: clip \"{}\" is listed twice; the first is kept", source,
                           Text(clip, "name"));
                continue;
            }
            AddClip(clip, {});
        }
    }

    // Turns a state's motion into a clip index, or -1 for a state without one. A string names a
    // clip already known, either from the "clips" list or defined inline by an earlier state. An
    // object defines a clip in place, named after the state if it has no name. If the name is
    // already taken, the existing clip is used and the inline values are ignored.
    int StateClip(const Json& s, const std::string& stateName) {
        const std::string where = source + " state " + stateName;
        auto it = s.find("clip");
        if (it != s.end() && it->is_string()) {
            const int index = c.ClipIndex(it->get<std::string>());
            if (index >= 0) return index;
            log::Error("animator controller {}: unknown clip \"{}\"; the state has no motion", where,
                       it->get<std::string>());
            return -1;
        }
        if (it != s.end() && it->is_object()) {
            const std::string clipName = Text(*it, "name", stateName);
            const int existing = c.ClipIndex(clipName);
            return existing >= 0 ? existing : AddClip(*it, clipName);
        }
        // A bare length (and loop flag) makes a clip named after the state.
        if (s.contains("length")) {
            // Wraps the bare values in a clip object so that AddClip can read them like any other.
            // Only length and loop are carried over, so a clip made this way has no events. If a
            // clip "Run" exists, a state "Run" with a length of 2 plays that clip at its own
            // length.
            Json inline_ = Json::object();
            inline_["name"] = stateName;
            // On a const object [] requires the key to exist, which the contains test above
            // ensures; the same goes for "loop".
            inline_["length"] = s["length"];
            if (s.contains("loop")) inline_["loop"] = s["loop"];
            const int existing = c.ClipIndex(stateName);
            return existing >= 0 ? existing : AddClip(inline_, stateName);
        }
        return -1;
    }

    // Gives nullopt unless the parameter exists and the mode suits its type. The result stores the
    // parameter's index, not its name.
    std::optional<AnimatorCondition> ParseCondition(const Json& j, std::string_view where) {
        if (!j.is_object()) return std::nullopt;
        const std::string paramName = Text(j, "parameter");
        const int param = c.ParameterIndex(paramName);
        if (param < 0) {
            log::Error("animator controller {}: condition on unknown parameter \"{}\"", where, paramName);
            return std::nullopt;
        }
        const auto type = c.parameters_[static_cast<std::size_t>(param)].type;
        const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        // For a bool or trigger parameter the mode may be left out and means If, so {"parameter":
        // "Jump"} is a complete condition.
        auto mode = ConditionModeFromName(Text(j, "mode", flag ? "If" : ""));
        if (!mode) {
            log::Error("animator controller {}: condition on \"{}\" has unknown mode \"{}\"", where, paramName,
                       Text(j, "mode"));
            return std::nullopt;
        }
        const bool flagMode = *mode == AnimatorConditionMode::If || *mode == AnimatorConditionMode::IfNot;
        // Bool and trigger parameters take only If and IfNot; int and float parameters take only
        // the comparing modes. A float parameter with mode If is refused, as is a bool with
        // Greater.
        if (flagMode != flag) {
            log::Error("animator controller {}: mode \"{}\" does not fit parameter \"{}\"", where, Text(j, "mode"),
                       paramName);
            return std::nullopt;
        }
        return AnimatorCondition{*mode, param, Number(j, "threshold", 0, where)};
    }

    // Resolves one transition against a layer that is still being built and is not yet in layers_,
    // which is why the layer is passed in. All its states must already be there, since the
    // destination is stored as an index into them.
    std::optional<AnimatorTransition> ParseTransition(const Json& j, const AnimatorLayerDef& layer, int layerIndex,
                                                      std::string_view from) {
        const std::string where = source + " transition " + std::string(from) + " -> " + Text(j, "to");
        if (!j.is_object()) return std::nullopt;
        AnimatorTransition t;
        t.destination = c.FindStateIn(layer, layerIndex, Text(j, "to"));
        if (t.destination < 0) {
            log::Error("animator controller {}: unknown destination state; skipped", where);
            return std::nullopt;
        }
        if (const Json* conds = Array(j, "conditions", where)) {
            for (const Json& cj : *conds) {
                auto cond = ParseCondition(cj, where);
                // One bad condition drops the whole transition. Leaving out just that condition
                // would let the transition fire in cases it was meant to exclude.
                if (!cond) {
                    log::Error("animator controller {}: transition skipped because of a bad condition", where);
                    return std::nullopt;
                }
                t.conditions.push_back(*cond);
            }
        }
        // Giving an exitTime is enough to turn the exit time on, unless hasExitTime says
        // otherwise: {"exitTime": 0.9} waits for 0.9, while {"hasExitTime": true} alone waits for
        // 1. Negative times, durations and offsets are raised to 0.
        t.hasExitTime = Bool(j, "hasExitTime", j.contains("exitTime"), where);
        t.exitTime = std::max(0.0f, Number(j, "exitTime", 1, where));
        t.duration = std::max(0.0f, Number(j, "duration", 0, where));
        t.fixedDuration = Bool(j, "fixedDuration", false, where);
        t.offset = std::max(0.0f, Number(j, "offset", 0, where));
        t.canTransitionToSelf = Bool(j, "canTransitionToSelf", false, where);
        // With neither conditions nor an exit time, nothing would hold the transition back.
        if (!t.hasExitTime && t.conditions.empty()) {
            log::Error("animator controller {}: a transition needs conditions or an exit time; skipped", where);
            return std::nullopt;
        }
        return t;
    }

    // Stores each behaviour's type name and fields without checking that the type exists. Fields
    // that are missing or not an object become an empty object, so the stored pointer is never
    // null.
    std::vector<StateBehaviourEntry> ParseBehaviours(const Json& s, std::string_view where) {
        std::vector<StateBehaviourEntry> out;
        const Json* list = Array(s, "behaviours", where);
        if (!list) return out;
        for (const Json& b : *list) {
            if (!b.is_object() || Text(b, "type").empty()) {
                log::Error("animator controller {}: a behaviour without a type was skipped", where);
                continue;
            }
            auto it = b.find("fields");
            const bool usable = it != b.end() && it->is_object();
            if (usable && reflect::JsonDepth::Exceeds(*it)) {
                // Copying such a value would recurse once per level; the behaviour keeps its defaults.
                log::Error("animator controller {}: the fields of behaviour {} nest deeper than {} levels; they are "
                           "ignored",
                           where, Text(b, "type"), reflect::JsonDepth::MaxDepth);
                out.push_back({Text(b, "type"), std::make_shared<Json>(Json::object())});
                continue;
            }
            // The fields are copied because the entry lives on in the controller, while the
            // document may be gone once parsing ends.
            auto fields = std::make_shared<Json>(usable ? *it : Json::object());
            out.push_back({Text(b, "type"), std::move(fields)});
        }
        return out;
    }

    // Parses one layer and appends it to the controller, or returns false and appends nothing. The
    // index is the place the layer will take, not its place in the document: if the first listed
    // layer is skipped, the second gets index 0, and with it the default name "Base Layer" and the
    // default weight 1.
    bool ParseLayer(const Json& l, int layerIndex) {
        AnimatorLayerDef layer;
        layer.name = Text(l, "name", layerIndex == 0 ? "Base Layer" : "Layer " + std::to_string(layerIndex));
        const std::string where = source + " layer " + layer.name;
        layer.defaultWeight = Number(l, "weight", layerIndex == 0 ? 1.0f : 0.0f, where);
        const Json* states = Array(l, "states", where);
        if (!states || states->empty()) {
            log::Error("animator controller {}: a layer needs states; the layer was skipped", where);
            return false;
        }
        // First pass: the states, so that transitions can name any of them.
        std::vector<const Json*> parsed;
        for (const Json& s : *states) {
            if (!s.is_object() || Text(s, "name").empty()) {
                log::Error("animator controller {}: a state without a name was skipped", where);
                continue;
            }
            AnimatorStateDef st;
            st.name = Text(s, "name");
            if (FindStateIn(layer, st.name) >= 0) {
                log::Error("animator controller {}: state \"{}\" is listed twice; the first is kept", where, st.name);
                continue;
            }
            const std::string stWhere = source + " state " + st.name;
            // For a state "Combat.Slash" in the layer "Base Layer" the full path is "Base
            // Layer.Combat.Slash" and the short name "Slash". The name hash is taken from the
            // short name, not from the name as written.
            st.fullPath = layer.name + "." + st.name;
            st.shortName = ShortNameOf(st.name);
            st.tag = Text(s, "tag");
            st.nameHash = StringToHash(st.shortName);
            st.fullPathHash = StringToHash(st.fullPath);
            st.tagHash = StringToHash(st.tag);
            st.clip = StateClip(s, st.name);
            st.speed = Number(s, "speed", 1, stWhere);
            if (auto sp = Text(s, "speedParameter"); !sp.empty()) {
                st.speedParameter = c.ParameterIndex(sp);
                // Only a float parameter can scale the speed; anything else resets the index to
                // -1, and the state keeps its plain speed.
                if (st.speedParameter < 0 ||
                    c.parameters_[static_cast<std::size_t>(st.speedParameter)].type != AnimatorParameterType::Float) {
                    log::Error("animator controller {}: speed parameter \"{}\" is not a float parameter; ignored",
                               stWhere, sp);
                    st.speedParameter = -1;
                }
            }
            st.behaviours = ParseBehaviours(s, stWhere);
            layer.states.push_back(std::move(st));
            // Pushed together with the state, so parsed[i] is the source of layer.states[i] even
            // when earlier entries were skipped. The second pass relies on this pairing.
            parsed.push_back(&s);
        }
        if (layer.states.empty()) {
            log::Error("animator controller {}: no usable state; the layer was skipped", where);
            return false;
        }
        for (std::size_t i = 0; i < parsed.size(); ++i) {
            if (const Json* ts = Array(*parsed[i], "transitions", where))
                for (const Json& tj : *ts)
                    if (auto t = ParseTransition(tj, layer, layerIndex, layer.states[i].name))
                        layer.states[i].transitions.push_back(std::move(*t));
        }
        // These belong to the layer, not to a state; "Any State" serves only as the origin in log
        // messages.
        if (const Json* any = Array(l, "anyState", where))
            for (const Json& tj : *any)
                if (auto t = ParseTransition(tj, layer, layerIndex, "Any State"))
                    layer.anyStateTransitions.push_back(*t);
        layer.defaultState = 0;
        if (auto def = Text(l, "default"); !def.empty()) {
            const int index = FindStateIn(layer, def);
            if (index >= 0)
                layer.defaultState = index;
            else
                log::Error("animator controller {}: unknown default state \"{}\"; using the first", where, def);
        }
        // The layer is moved in only when complete, so layers_ never holds a half-parsed one and
        // its size is the next free index.
        c.layers_.push_back(std::move(layer));
        return true;
    }

    int FindStateIn(const AnimatorLayerDef& layer, std::string_view name) const {
        return c.FindStateIn(layer, -1, name);
    }
};

// This is 32-bit FNV-1a over the bytes, case-sensitive, with unsigned arithmetic that wraps by
// definition. Reading each byte as unsigned char keeps the result the same whether or not char is
// signed. The hash is often negative as an int: "a" gives 0xE40C292C, which is -468965076, so a
// sign test cannot tell whether a hash is valid.
int AnimatorController::StringToHash(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : text) {
        h ^= ch;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view jsonText,
                                                                    std::string_view source) {
    const std::string src = source.empty() ? std::string("(text)") : std::string(source);
    bool tooDeep = false;
    Json doc = reflect::JsonDepth::Parse(jsonText, &tooDeep);
    // A failed parse comes back as a discarded value, and tooDeep tells excessive nesting from
    // malformed text so that the log names the right cause.
    if (doc.is_discarded()) {
        if (tooDeep)
            log::Error("animator controller {}: nested deeper than {} levels", src, reflect::JsonDepth::MaxDepth);
        else
            log::Error("animator controller {}: not valid JSON", src);
        return nullptr;
    }
    return FromJson(doc, src);
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const Json& document, std::string_view source) {
    const std::string src = source.empty() ? std::string("(document)") : std::string(source);
    if (!document.is_object()) {
        log::Error("animator controller {}: the document should be an object", src);
        return nullptr;
    }
    // Turns exceptions from the JSON library or from allocation into a logged null; the partly
    // filled controller is released with its shared pointer.
    try {
        auto c = std::make_shared<AnimatorController>();
        c->name_ = Text(document, "name", src);
        Builder b{*c, src};
        b.ParseParameters(document);
        b.ParseClips(document);
        const Json* layers = Array(document, "layers", src);
        // Entries that are not objects are passed over. The current size of layers_ is passed as
        // the index, so the layers kept are numbered without gaps.
        if (layers)
            for (std::size_t i = 0; i < layers->size(); ++i)
                if ((*layers)[i].is_object()) b.ParseLayer((*layers)[i], static_cast<int>(c->layers_.size()));
        if (c->layers_.empty()) {
            log::Error("animator controller {}: no usable layer", src);
            return nullptr;
        }
        return c;
    } catch (const std::exception& e) {
        log::Error("animator controller {}: {}", src, e.what());
        return nullptr;
    }
}

// The path also serves as the source label in every message logged while parsing.
std::shared_ptr<const AnimatorController> AnimatorController::LoadFromFile(const std::string& path) {
    auto text = FileUtil::ReadAllText(path);
    if (!text) {
        log::Error("animator controller {}: cannot be read", path);
        return nullptr;
    }
    return Parse(*text, path);
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    return ParameterIndexByHash(StringToHash(name));
}

// The index is a position in the parameter list; -1 means that no parameter has this hash.
int AnimatorController::ParameterIndexByHash(int hash) const {
    auto it = parameterByHash_.find(hash);
    return it == parameterByHash_.end() ? -1 : it->second;
}

// A linear, case-sensitive search that gives the first match. The parser uses it too, on the clips
// added so far.
int AnimatorController::ClipIndex(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i]->name() == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::LayerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindStateIn(const AnimatorLayerDef& layer, int, std::string_view name) const {
    // Exact names and full paths first, so that a nested "A.Idle" does not shadow a top-level "Idle".
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        const auto& s = layer.states[i];
        if (s.name == name || s.fullPath == name) return static_cast<int>(i);
    }
    // Reached only when no name or full path matched. Short names need not be unique: with
    // "A.Idle" listed before "B.Idle", looking up "Idle" gives "A.Idle", and only the longer names
    // reach the other.
    for (std::size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].shortName == name) return static_cast<int>(i);
    return -1;
}

// A layer out of range, including -1, gives -1 here; it does not mean a search through all layers.
int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    return FindStateIn(layers_[static_cast<std::size_t>(layer)], layer, name);
}

// One pass tests both hashes, so the earliest state that matches by full path or by short name
// wins. The by-name search differs: there a full path further down the list beats an earlier short
// name.
int AnimatorController::FindStateByHash(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const auto& states = layers_[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].fullPathHash == hash || states[i].nameHash == hash) return static_cast<int>(i);
    return -1;
}

} // namespace eng
