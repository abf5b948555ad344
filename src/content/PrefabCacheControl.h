#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Template;
}

namespace Game {

class MissileControl;
class EffectControl;

// The battle's missile and effect templates by name, for as long as the scene's main canvas exists. A name is
// loaded through the generic asset loader (FileSystem) only until it is cached. Callers receive the template's
// describing component (MissileControl or EffectControl on the template's root) and make their own copies from it
// (FileSystem::InstantiateObject).
//
// A template is held as one live, never-awake object per loaded template, parked under an inactive holder object
// in the scene ("PrefabCache"); its own active flag is kept, so copies come out active like copies of the
// template. Keys are the names as given, compared exactly; the folder of a missile is not part of its key, so a
// name asked for under a second folder gets the first folder's missile. A cached missile whose object has been
// destroyed is loaded again (as an effect's is). A missile template without the component is not cached; a
// failed effect load leaves an earlier entry of its name untouched. Every callback runs exactly once: at once
// for an empty name or a cached entry, else when the loader delivers. Main thread only.
class PrefabCacheControl : public eng::Component {
public:
    using ComponentCallback = std::function<void(eng::Component*)>;
    // What the cache looks for on a template's root object.
    struct PrefabKind {
        const char* name;
        eng::Component* (*find)(const eng::GameObject&);
    };
    template <class T> static const PrefabKind& KindOf(const char* name) {
        static const PrefabKind kind{name,
                                     [](const eng::GameObject& g) -> eng::Component* { return g.GetComponent<T>(); }};
        return kind;
    }

    static constexpr const char* EffectFolder = "Effect";
    static constexpr const char* HolderName = "PrefabCache";

    // The cache on the main canvas's object, added there on first use; null (logged) without a main canvas.
    static PrefabCacheControl* Instance();
    // The cache when it exists; never adds one.
    static PrefabCacheControl* Existing();

    std::string_view TypeName() const override { return "PrefabCacheControl"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

    // The missile template inResourcesPath + "/" + inName ("Missile/Arrow") and its MissileControl, or none.
    template <class T = MissileControl>
    void GetMissilePrefab(std::string_view inResourcesPath, std::string_view inName,
                          std::function<void(T*)> inCallback) {
        GetMissile(inResourcesPath, inName, KindOf<T>("MissileControl"), Wrap<T>(std::move(inCallback)));
    }
    // The effect template "Effect/" + inName and its EffectControl, or none. inResourcesPath is not used.
    template <class T = EffectControl>
    void GetEffectPrefab(std::string_view inResourcesPath, std::string_view inName,
                         std::function<void(T*)> inCallback) {
        GetEffect(inResourcesPath, inName, KindOf<T>("EffectControl"), Wrap<T>(std::move(inCallback)));
    }

    // The untyped forms under the two above.
    void GetMissile(std::string_view inResourcesPath, std::string_view inName, const PrefabKind& kind,
                    ComponentCallback inCallback);
    void GetEffect(std::string_view inResourcesPath, std::string_view inName, const PrefabKind& kind,
                   ComponentCallback inCallback);

    using PrefabMap = std::map<std::string, eng::Ref<eng::Component>, std::less<>>;
    PrefabMap MissilePrefabMap;
    PrefabMap EffectPrefabMap;

private:
    template <class T> static ComponentCallback Wrap(std::function<void(T*)> callback) {
        return [callback = std::move(callback)](eng::Component* c) {
            if (callback) {
                callback(dynamic_cast<T*>(c));
            }
        };
    }
    // Which of two loads of one name, both asked for before either arrived, keeps the entry.
    enum class Arrival { FirstStays, LastStays };
    // The template folder + "/" + inName through `map`: cached, or loaded and cached.
    void GetCached(PrefabMap PrefabCacheControl::*map, std::string_view folder, std::string_view inName,
                   const PrefabKind& kind, Arrival arrival, ComponentCallback inCallback);
    // Loads the template and calls back with its live object (none when there is no template).
    void LoadPrefab(std::string path, std::function<void(PrefabCacheControl*, eng::GameObject*)> done);
    // The live object of a loaded template, made on first use.
    eng::GameObject* PrefabOf(const std::shared_ptr<const eng::Template>& source);
    eng::GameObject* Holder();

    struct Prefab {
        std::shared_ptr<const eng::Template> source;
        eng::Ref<eng::GameObject> object;
    };
    std::map<const eng::Template*, Prefab> prefabs_;
    eng::Ref<eng::GameObject> holder_;
};

} // namespace Game
