/*
 * Keeps the shaders of the process in one map by name, filled with the built-in ones when it is
 * first used. Find and Register both reach it through TheRegistry() and hold its mutex while they
 * search or insert. The map owns each shader through a unique_ptr, so the pointers handed out stay
 * the same while the map grows.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace eng {

namespace {
struct Registry {
    std::mutex mutex;
    // The transparent comparison lets Find search by string_view without building a string.
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;

    // Needs no lock: it runs inside the initialisation of the static in TheRegistry(), which the
    // language lets one thread do while others wait.
    Registry() {
        // Built-in shaders with the properties content uses on them.
        Add("Standard", {"_Color", "_MainTex", "_EmissionColor"});
        Add("Unlit/Color", {"_Color"});
        Add("Unlit/Texture", {"_MainTex"});
        Add("Unlit/Transparent", {"_MainTex"});
        Add("Mobile/Diffuse", {"_MainTex"});
        Add("Mobile/Skybox", {"_FrontTex", "_BackTex", "_LeftTex", "_RightTex", "_UpTex", "_DownTex"});
        Add("Particles/Additive", {"_TintColor", "_MainTex"});
        Add("Particles/Alpha Blended", {"_TintColor", "_MainTex"});
        Add("UI/Default", {"_Color", "_MainTex"});
        Add("Sprites/Default", {"_Color", "_MainTex"});
    }
    // Takes no lock itself, so Register must hold the mutex. The first registration of a name
    // wins: a later one gets the existing shader, and its property list is dropped.
    const Shader* Add(std::string name, std::initializer_list<std::string_view> properties) {
        auto it = shaders.find(name);
        if (it != shaders.end()) return it->second.get();
        std::vector<std::string> props(properties.begin(), properties.end());
        // The name is copied here because it is still needed as the map key below.
        auto shader = std::make_unique<Shader>(name, std::move(props));
        const Shader* raw = shader.get();
        shaders.emplace(std::move(name), std::move(shader));
        return raw;
    }
};
Registry& TheRegistry() {
    static Registry r;
    return r;
}
} // namespace

const Shader* Shader::Find(std::string_view name) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.shaders.find(name);
    return it == r.shaders.end() ? nullptr : it->second.get();
}

const Shader* Shader::Register(std::string name, std::initializer_list<std::string_view> properties) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.Add(std::move(name), properties);
}

bool Shader::HasProperty(std::string_view property) const {
    return std::find(properties_.begin(), properties_.end(), property) != properties_.end();
}

} // namespace eng
