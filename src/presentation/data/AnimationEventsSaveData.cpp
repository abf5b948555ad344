/*
 * Converts animation events between their stored form, JSON text and engine events. Loading goes
 * through FromJson, which tolerates missing fields, and CreateEvent then turns a stored entry into
 * an engine event. In the other direction Merge builds entries from engine events, using IsSame to
 * leave out those the clip already has.
 */
#include "presentation/data/AnimationEventsSaveData.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "content/DataAsset.h"
#include "engine/base/Log.h"

namespace Game {

// At most one parameter is filled, the one matching the type the argument holds; the others keep
// their defaults. An asset path arrives as plain text, so it lands in stringParameter.
AnimationSaveData::AnimationSaveData(std::string clipName, const eng::AnimationEvent& event)
    : animationName(std::move(clipName)), functionName(event.functionName), time(event.time) {
    if (const auto* i = std::get_if<int>(&event.argument)) intParameter = *i;
    if (const auto* f = std::get_if<float>(&event.argument)) floatParameter = *f;
    if (const auto* s = std::get_if<std::string>(&event.argument)) stringParameter = *s;
}

eng::AnimationEvent AnimationSaveData::CreateEvent() const {
    eng::AnimationEvent event;
    event.time = time;
    event.functionName = functionName;
    // A parameter at its default counts as not given: without texts, intParameter 3 and
    // floatParameter 0.5 send 0.5, while floatParameter 0 sends 3.
    if (!stringParameter.empty()) {
        event.argument = stringParameter;
    } else if (!objectReferenceParameter.empty()) {
        event.argument = objectReferenceParameter;
    } else if (floatParameter != 0) {
        event.argument = floatParameter;
    } else {
        event.argument = intParameter;
    }
    return event;
}

bool AnimationSaveData::IsSame(const eng::AnimationEvent& event) const {
    // Exact float comparison works here because the constructor copies the time unchanged.
    // Parameters are not compared, so an event that differs only in its argument counts as the
    // same.
    return functionName == event.functionName && time == event.time;
}

std::shared_ptr<AnimationEventsSaveData> AnimationEventsSaveData::FromJson(std::string_view json,
                                                                           std::string_view source) {
    // With exceptions turned off, malformed text yields a discarded value, which the next check
    // catches.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    // The key must be known to exist before it is indexed, since operator[] on a const document
    // does not allow a missing key. An empty list passes and gives an asset without entries.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("AnimationEvents") ||
        !doc["AnimationEvents"].is_array()) {
        eng::log::Error("animation events \"{}\": no \"AnimationEvents\" list", source);
        return nullptr;
    }
    auto data = std::make_shared<AnimationEventsSaveData>();
    for (const auto& entry : doc["AnimationEvents"]) {
        if (!entry.is_object() || !entry.contains("functionName") || !entry["functionName"].is_string()) {
            eng::log::Error("animation events \"{}\": an entry without a function name is skipped", source);
            continue;
        }
        AnimationSaveData saved;
        saved.functionName = entry["functionName"].get<std::string>();
        const auto text = [&](const char* key) {
            return entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : std::string();
        };
        // Reading as double takes integers and fractions alike and holds every 32-bit int exactly.
        // The cast to int below drops the fraction, so 2.7 becomes 2.
        const auto number = [&](const char* key) {
            return entry.contains(key) && entry[key].is_number() ? entry[key].get<double>() : 0.0;
        };
        saved.animationName = text("animationName");
        saved.stringParameter = text("stringParameter");
        saved.objectReferenceParameter = text("objectReferenceParameter");
        // Saturated: a number past the int range would be undefined to convert.
        saved.intParameter = static_cast<int>(std::clamp(
            number("intParameter"), double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
        saved.floatParameter = static_cast<float>(number("floatParameter"));
        saved.time = static_cast<float>(number("time"));
        data->AnimationEvents.push_back(std::move(saved));
    }
    return data;
}

std::shared_ptr<AnimationEventsSaveData> AnimationEventsSaveData::FromAsset(const DataAsset& asset) {
    // The asset's name only labels the log messages.
    return FromJson(asset.json, asset.name);
}

std::vector<AnimationSaveData> AnimationEventsSaveData::GetAnimationEvents(std::string_view clipName) const {
    std::vector<AnimationSaveData> out;
    for (const AnimationSaveData& saved : AnimationEvents)
        if (saved.animationName == clipName) out.push_back(saved);
    return out;
}

void AnimationEventsSaveData::Merge(const std::string& clipName, std::span<const eng::AnimationEvent> events) {
    for (const eng::AnimationEvent& event : events) {
        bool stored = false;
        // The scan includes entries added earlier in this call, so a duplicate within events is
        // stored once. Existing entries are never changed or removed.
        for (const AnimationSaveData& saved : AnimationEvents)
            stored = stored || (saved.animationName == clipName && saved.IsSame(event));
        if (!stored) AnimationEvents.emplace_back(clipName, event);
    }
}

} // namespace Game
