#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game {

// Components of a stage by the unique name of their scene object, in registration order: the battle stage's
// fighters and the level design's waves, breakables and trigger areas. Entries are weak handles, so a destroyed
// component reads as none (and is skipped by Items) until its owner removes it. The registry holds a few dozen
// entries; lookups walk the list.
//
// Unique names: a component keeps its object's name while no entry holds that name; otherwise it gets the name
// followed by the smallest free counter 1, 2, 3 ..., always appended to the name it had when registration began,
// and its object takes the key as its name.
template <class T> class NamedRegistry {
public:
    struct Entry {
        std::string name;
        eng::Ref<T> item;
    };

    // The key the name would get: the name itself when free, else the name with the smallest free counter.
    std::string UniqueName(const std::string& name) const {
        if (!Contains(name)) return name;
        for (int counter = 1;; ++counter) {
            std::string candidate = name + std::to_string(counter);
            if (!Contains(candidate)) return candidate;
        }
    }

    // Registers the component under a unique name, which its object takes. Nothing when the registry already
    // holds this very component under its object's current name. Returns the key.
    std::string Add(T& item) {
        const std::string& current = item.gameObject().name();
        if (Holds(current, &item)) return current;
        std::string key = UniqueName(current);
        item.gameObject().SetName(key);
        entries_.push_back({key, eng::Ref<T>(&item)});
        return key;
    }

    // The component under the name; none when absent or destroyed.
    T* Find(std::string_view name) const {
        const Entry* entry = FindEntry(name);
        return entry ? entry->item.Get() : nullptr;
    }
    bool Contains(std::string_view name) const { return FindEntry(name) != nullptr; }
    // The registry holds exactly this component under the name.
    bool Holds(std::string_view name, const T* item) const {
        const Entry* entry = FindEntry(name);
        return entry && item && entry->item.Get() == item;
    }
    bool Remove(std::string_view name) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    // The entry under the name holds the component from now on (added at the end when there is none); the
    // component's object is not renamed.
    void Set(const std::string& name, T& item) {
        for (Entry& e : entries_)
            if (e.name == name) {
                e.item.Reset(&item);
                return;
            }
        entries_.push_back({name, eng::Ref<T>(&item)});
    }
    void Clear() { entries_.clear(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Every entry in registration order, destroyed ones included.
    const std::vector<Entry>& Entries() const { return entries_; }
    // The components that still exist, in registration order.
    std::vector<T*> Items() const {
        std::vector<T*> out;
        for (const Entry& e : entries_)
            if (T* item = e.item.Get()) out.push_back(item);
        return out;
    }

private:
    const Entry* FindEntry(std::string_view name) const {
        for (const Entry& e : entries_)
            if (e.name == name) return &e;
        return nullptr;
    }

    std::vector<Entry> entries_;
};

} // namespace Game
