#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

// Named pools of copies of a template object, kept under the pool's own object (the container). Take hands out
// a free copy (made from the template the first time, up to the pool's bound) active and last among the
// container's children; GiveBack deactivates it and keeps it for the next Take of its pool. The template itself
// is never handed out; it is kept inactive. A pool names its template by path below the container (authored in
// templates) or is added in code with the object itself. Main thread.
class ObjectPool : public Component {
public:
    // One pool: its name, the template's path below the container, and how many copies it may make (0: no bound).
    struct Pool {
        std::string name;
        std::string templatePath;
        int maxCount = 0;
    };
    std::vector<Pool> pools;

    std::string_view TypeName() const override { return "ObjectPool"; }

    // Adds (or replaces) a pool whose template is the given object.
    void AddPool(std::string name, GameObject& prefab, int maxCount = 0);
    // A free copy of the pool's template, active; null (logged) for an unknown pool, a missing template or a pool
    // whose every allowed copy is out.
    GameObject* Take(std::string_view name);
    // The copy's component of the type; null when none could be taken or the copy has none.
    template <class T> T* Take(std::string_view name) {
        GameObject* object = Take(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Returns a copy to its pool (inactive). False for an object no pool of this container handed out, or one
    // already given back.
    bool GiveBack(GameObject* object);
    // Returns every copy that is out, in every pool.
    void GiveBackAll();

    // Copies of the pool that are out, that are free, and made in all.
    int TakenCount(std::string_view name) const;
    int FreeCount(std::string_view name) const;
    int CreatedCount(std::string_view name) const;

private:
    struct State {
        std::string name;
        Ref<GameObject> prefab;
        int maxCount = 0;
        std::vector<Ref<GameObject>> taken;
        std::vector<Ref<GameObject>> free;
    };
    State* Find(std::string_view name);
    const State* Find(std::string_view name) const;
    // Builds the states of the authored pools not built yet.
    void Resolve();

    std::vector<State> states_;
};

} // namespace eng
