/*
 * Turns loaded templates into live parked objects and remembers, by name, the component found on
 * each. A request goes through GetCached; on a miss LoadPrefab fetches the template, PrefabOf
 * finds or makes its parked object, and the result is entered in the missile or effect map before
 * the caller hears of it. Two levels of caching work together: the name maps refer to components
 * on objects that prefabs_ tracks per template. A function-local reference names the current cache
 * for Instance and Existing.
 */
#include "content/PrefabCacheControl.h"

#include <utility>

#include "content/FileSystem.h"
#include "core/ui/CanvasControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace Game {

namespace {

eng::Ref<PrefabCacheControl>& PrefabCacheRef() {
    static eng::Ref<PrefabCacheControl> instance;
    return instance;
}

} // namespace

PrefabCacheControl* PrefabCacheControl::Instance() {
    if (auto* existing = Existing()) {
        return existing;
    }
    CanvasControl* canvas = CanvasControl::Instance();
    if (canvas == nullptr) {
        eng::log::Error("PrefabCacheControl: the scene has no main canvas to hold the template cache");
        return nullptr;
    }
    // A cache already sitting on the canvas object is adopted before one is added, so the object
    // does not gain a second.
    auto* cache = canvas->gameObject().GetComponent<PrefabCacheControl>();
    if (cache == nullptr) {
        cache = canvas->gameObject().AddComponent<PrefabCacheControl>();
    }
    PrefabCacheRef().Reset(cache);
    return cache;
}

PrefabCacheControl* PrefabCacheControl::Existing() {
    return PrefabCacheRef().Get();
}

void PrefabCacheControl::OnDestroy() {
    MissilePrefabMap.clear();
    EffectPrefabMap.clear();
    prefabs_.clear();
    if (eng::GameObject* holder = holder_.Get()) {
        eng::Destroy(*holder);
    }
    holder_.Reset();
    // Cleared only while it still names this cache, so that another one registered in the meantime
    // stays reachable.
    if (PrefabCacheRef().Get() == this) {
        PrefabCacheRef().Reset();
    }
}

void PrefabCacheControl::GetMissile(std::string_view inResourcesPath, std::string_view inName, const PrefabKind& kind,
                                    ComponentCallback inCallback) {
    GetCached(&PrefabCacheControl::MissilePrefabMap, inResourcesPath, inName, kind, Arrival::FirstStays,
              std::move(inCallback));
}

void PrefabCacheControl::GetEffect(std::string_view /*inResourcesPath*/, std::string_view inName,
                                   const PrefabKind& kind, ComponentCallback inCallback) {
    GetCached(&PrefabCacheControl::EffectPrefabMap, EffectFolder, inName, kind, Arrival::LastStays,
              std::move(inCallback));
}

// The map travels as a member pointer, not a reference, so the loader's callback reaches it only
// through the cache handed back and touches no map when that cache is null.
void PrefabCacheControl::GetCached(PrefabMap PrefabCacheControl::*map, std::string_view folder, std::string_view inName,
                                   const PrefabKind& kind, Arrival arrival, ComponentCallback inCallback) {
    auto deliver = [cb = std::move(inCallback)](eng::Component* component) {
        if (cb) {
            cb(component);
        }
    };
    if (inName.empty()) {
        deliver(nullptr);
        return;
    }
    // The reference is tested as well as the key: an entry whose component is gone falls through
    // to a new load.
    if (const auto it = (this->*map).find(inName); it != (this->*map).end() && it->second) {
        deliver(it->second.Get());
        return;
    }
    // Owned copies, because the views passed in may no longer be valid when the loader delivers.
    std::string name(inName);
    std::string path = std::string(folder) + "/" + name;
    LoadPrefab(path, [name, path, map, kind, arrival, deliver](PrefabCacheControl* self, eng::GameObject* prefab) {
        eng::Component* component = prefab != nullptr ? kind.find(*prefab) : nullptr;
        if (component == nullptr) {
            if (prefab != nullptr) {
                eng::log::Warning("PrefabCacheControl: template \"{}\" has no {}", path, kind.name);
            }
            deliver(nullptr);
            return;
        }
        // A destroyed entry counts as none.
        if (self != nullptr) {
            auto& entry = (self->*map)[name];
            // Say two loads of one name are pending and the first has filled the entry: with
            // FirstStays the second leaves it, with LastStays the second replaces it. Either way
            // each caller receives the component its own load found.
            if (!entry || arrival == Arrival::LastStays) {
                entry.Reset(component);
            }
        }
        deliver(component);
    });
}

void PrefabCacheControl::LoadPrefab(std::string path, std::function<void(PrefabCacheControl*, eng::GameObject*)> done) {
    FileSystem* loader = FileSystem::Instance();
    if (loader == nullptr) {
        eng::log::Error("PrefabCacheControl: no asset loader to load \"{}\"", path);
        done(this, nullptr);
        return;
    }
    // The callback holds a Ref rather than a bare `this`, since the cache can be destroyed while
    // the load is pending.
    loader->LoadGameObjectAsync(path, [self = eng::Ref<PrefabCacheControl>(this), path,
                                       done = std::move(done)](std::shared_ptr<const eng::Template> source) {
        PrefabCacheControl* cache = self.Get();
        if (cache == nullptr) {
            // The scene that asked has ended; its cache and parked templates are gone with it.
            eng::log::Warning("PrefabCacheControl: \"{}\" arrived after its cache was destroyed", path);
            done(nullptr, nullptr);
            return;
        }
        done(cache, source ? cache->PrefabOf(source) : nullptr);
    });
}

eng::GameObject* PrefabCacheControl::PrefabOf(const std::shared_ptr<const eng::Template>& source) {
    // Creates an empty slot for a new template. The reference stays valid while the holder and
    // object are made, as std::map insertions do not move elements; a slot whose object was
    // destroyed is refilled here.
    Prefab& prefab = prefabs_[source.get()];
    if (eng::GameObject* live = prefab.object.Get()) {
        return live;
    }
    eng::GameObject* holder = Holder();
    eng::GameObject* object = holder != nullptr ? eng::Instantiate(*source, holder) : nullptr;
    if (object == nullptr) {
        // Removes the slot again, so a failed copy leaves no entry without a source.
        prefabs_.erase(source.get());
        return nullptr;
    }
    // Copies made from the parked object are named after the template, not after the parked copy.
    object->SetName(source->root().name);
    // Holding the template keeps its address, which is the map key, from being reused by a
    // different template while the slot exists.
    prefab.source = source;
    prefab.object.Reset(object);
    return object;
}

eng::GameObject* PrefabCacheControl::Holder() {
    if (eng::GameObject* holder = holder_.Get()) {
        return holder;
    }
    // Kept inactive so that parked templates never wake, update or draw.
    eng::GameObject* holder = eng::GameObject::Create(HolderName);
    holder->SetActive(false);
    holder_.Reset(holder);
    return holder;
}

} // namespace Game
