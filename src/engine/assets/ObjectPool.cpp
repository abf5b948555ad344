/*
 * Recycles copies of template objects, reusing deactivated ones before making more. Take first
 * builds the states of authored pools, then moves an entry from the pool's free list to its taken
 * list, instantiating the template when the free list is empty; GiveBack and GiveBackAll move
 * entries the other way. Both lists hold Refs that turn empty when a copy is destroyed elsewhere,
 * so Take and GiveBackAll prune before using them and the counts skip empty entries.
 */
#include "engine/assets/ObjectPool.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"

namespace eng {

namespace {
// Drops references to copies destroyed by others.
void Prune(std::vector<Ref<GameObject>>& list) {
    std::erase_if(list, [](const Ref<GameObject>& ref) { return !ref; });
}
} // namespace

// Runs at the start of every Take, so pools listed later are picked up, and a pool whose template
// was not found is tried (and logged) again.
void ObjectPool::Resolve() {
    for (const Pool& pool : pools) {
        if (Find(pool.name)) continue;
        GameObject* prefab = gameObject().Find(pool.templatePath);
        if (!prefab) {
            log::Error("ObjectPool {}: pool \"{}\" has no template at \"{}\"", gameObject().name(), pool.name,
                       pool.templatePath);
            continue;
        }
        AddPool(pool.name, *prefab, pool.maxCount);
    }
}

void ObjectPool::AddPool(std::string name, GameObject& prefab, int maxCount) {
    prefab.SetActive(false);
    // For a known name the template and bound are swapped, while copies made from the earlier
    // template stay in the lists and can still be handed out.
    if (State* state = Find(name)) {
        state->prefab = &prefab;
        state->maxCount = maxCount;
        return;
    }
    states_.push_back(State{std::move(name), &prefab, maxCount, {}, {}});
}

ObjectPool::State* ObjectPool::Find(std::string_view name) {
    const auto it = std::find_if(states_.begin(), states_.end(), [name](const State& s) { return s.name == name; });
    return it == states_.end() ? nullptr : &*it;
}

const ObjectPool::State* ObjectPool::Find(std::string_view name) const {
    const auto it = std::find_if(states_.begin(), states_.end(), [name](const State& s) { return s.name == name; });
    return it == states_.end() ? nullptr : &*it;
}

GameObject* ObjectPool::Take(std::string_view name) {
    Resolve();
    State* state = Find(name);
    if (!state) {
        log::Error("ObjectPool {}: no pool \"{}\"", gameObject().name(), name);
        return nullptr;
    }
    // Pruning precedes the bound check: with a bound of 3 and one of three taken copies destroyed,
    // taken shrinks to 2 and another copy may be made.
    Prune(state->taken);
    Prune(state->free);
    GameObject* object = nullptr;
    if (!state->free.empty()) {
        object = state->free.back().Get();
        state->free.pop_back();
    } else {
        if (!state->prefab) {
            log::Error("ObjectPool {}: the template of pool \"{}\" is gone", gameObject().name(), name);
            return nullptr;
        }
        // The free list is empty on this branch, so the taken count covers every living copy of
        // the pool.
        const int made = static_cast<int>(state->taken.size());
        if (state->maxCount > 0 && made >= state->maxCount) {
            log::Warning("ObjectPool {}: pool \"{}\" has all {} copies out", gameObject().name(), name, made);
            return nullptr;
        }
        object = Instantiate(*state->prefab, &gameObject());
        if (!object) return nullptr;
        object->SetName(state->prefab->name());
    }
    // A reused copy may have been given another parent while it was out.
    object->SetParent(&gameObject(), false);
    object->SetAsLastSibling();
    object->SetActive(true);
    state->taken.emplace_back(object);
    return object;
}

bool ObjectPool::GiveBack(GameObject* object) {
    if (!object) return false;
    for (State& state : states_) {
        // The search covers taken lists alone, so a second GiveBack of the same object finds
        // nothing and cannot enter it in free twice.
        const auto it = std::find(state.taken.begin(), state.taken.end(), Ref<GameObject>(object));
        if (it == state.taken.end()) continue;
        state.taken.erase(it);
        object->SetActive(false);
        state.free.emplace_back(object);
        return true;
    }
    return false;
}

void ObjectPool::GiveBackAll() {
    for (State& state : states_) {
        Prune(state.taken);
        for (auto& ref : state.taken) {
            ref->SetActive(false);
            state.free.push_back(ref);
        }
        state.taken.clear();
    }
}

int ObjectPool::TakenCount(std::string_view name) const {
    const State* state = Find(name);
    if (!state) return 0;
    return static_cast<int>(std::count_if(state->taken.begin(), state->taken.end(), [](const auto& r) { return !!r; }));
}

int ObjectPool::FreeCount(std::string_view name) const {
    const State* state = Find(name);
    if (!state) return 0;
    return static_cast<int>(std::count_if(state->free.begin(), state->free.end(), [](const auto& r) { return !!r; }));
}

int ObjectPool::CreatedCount(std::string_view name) const {
    return TakenCount(name) + FreeCount(name);
}

} // namespace eng
