/*
 * Turns manifest JSON into a name-to-dependencies map, answers dependency queries from it, and
 * writes the same JSON form back. Parse and the queries lower-case names with the same function,
 * so callers may ask in any letter case. The names vector keeps document order, which the sorted
 * map cannot.
 */
#include "content/AssetManifest.h"

#include <nlohmann/json.hpp>

#include <set>

#include "content/AssetKey.h"
#include "engine/base/Log.h"

namespace Game {

std::shared_ptr<AssetManifest> AssetManifest::Parse(std::string_view json, std::string_view source) {
    // The false turns exceptions off: malformed text comes back as a discarded value, tested next.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("packages") || !doc["packages"].is_array()) {
        eng::log::Error("{}: not a package manifest", source);
        return nullptr;
    }
    auto manifest = std::make_shared<AssetManifest>();
    for (const auto& entry : doc["packages"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            eng::log::Error("{}: manifest entry without a name skipped", source);
            continue;
        }
        std::string name = AssetKey::Lower(entry["name"].get<std::string>());
        // The first entry of a name wins. A repeat is dropped silently, its dependencies included,
        // so names_ and dependencies_ hold the same names.
        if (!AssetKey::Check(name, source) || manifest->dependencies_.count(name) != 0) {
            continue;
        }
        std::vector<std::string> deps;
        if (auto it = entry.find("dependencies"); it != entry.end() && it->is_array()) {
            for (const auto& d : *it) {
                if (d.is_string()) {
                    std::string dep = AssetKey::Lower(d.get<std::string>());
                    if (AssetKey::Check(dep, source)) {
                        deps.push_back(std::move(dep));
                    }
                }
            }
        }
        // Copied here because the next line moves name into the map.
        manifest->names_.push_back(name);
        manifest->dependencies_.emplace(std::move(name), std::move(deps));
    }
    return manifest;
}

std::vector<std::string> AssetManifest::GetDirectDependencies(std::string_view name) const {
    const auto it = dependencies_.find(AssetKey::Lower(name));
    return it == dependencies_.end() ? std::vector<std::string>{} : it->second;
}

std::vector<std::string> AssetManifest::GetAllDependencies(std::string_view name) const {
    const std::string self = AssetKey::Lower(name);
    std::vector<std::string> out;
    // Seeding the set with the package itself ends cycles: with a -> b, c and b -> a, d, asking
    // for a gives b, c, d.
    std::set<std::string, std::less<>> seen{self};
    std::vector<std::string> level{self};
    while (!level.empty()) {
        std::vector<std::string> next;
        for (const auto& package : level) {
            const auto it = dependencies_.find(package);
            // A dependency without an entry of its own is still listed; it just leads no further.
            if (it == dependencies_.end()) {
                continue;
            }
            for (const auto& dep : it->second) {
                if (seen.insert(dep).second) {
                    out.push_back(dep);
                    next.push_back(dep);
                }
            }
        }
        level = std::move(next);
    }
    return out;
}

// Names go out as given, without lower-casing or key checks. They must be UTF-8, since dump throws
// on other bytes.
std::string AssetManifest::Write(const std::vector<std::pair<std::string, std::vector<std::string>>>& packages) {
    nlohmann::ordered_json doc;
    doc["packages"] = nlohmann::ordered_json::array();
    for (const auto& [name, deps] : packages) {
        doc["packages"].push_back({{"name", name}, {"dependencies", deps}});
    }
    return doc.dump(1);
}

} // namespace Game
