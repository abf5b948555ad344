#pragma once

#include <cstddef>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace eng {

class Component;

// Live lists of the components of active objects, one list per type asked for: a list holds every component
// that is of its type (a derived type's too), attached to an object whose own activeInHierarchy is set. The
// engine keeps them as objects activate and deactivate and components come and go, so that a find by type reads
// a short list in place of a walk over the scenes. Main thread only.
class ComponentLists {
public:
    // Whether a component is of a list's type.
    using Matches = bool (*)(const Component&);

    // The list of the type `key` names, or -1 before it is made.
    int Find(const void* key) const;
    // Makes the (empty) list of a type; the caller adds the components already listed (AddMade).
    int Make(const void* key, Matches matches);
    // During the fill of a list just made: adds a listed component, when it is of the list's type.
    void AddMade(int list, Component& c);
    const std::vector<Component*>& Members(int list) const { return lists_[static_cast<std::size_t>(list)].members; }
    // Whether c is of the list's type.
    bool IsOf(const Component& c, int list);

    // c's object has become active in the hierarchy, or c was attached to an active object: c joins the lists of
    // its types. Once only until Unlist.
    void List(Component& c);
    // c's object is no longer active in the hierarchy, or c goes: it leaves them.
    void Unlist(Component& c);
    // c is being destroyed while still listed (its own type is no longer known): it leaves every list.
    void Forget(Component& c);

private:
    const std::vector<int>& ListsOf(const Component& c);

    struct Entry {
        const void* key = nullptr;
        Matches matches = nullptr;
        std::vector<Component*> members;
    };
    std::vector<Entry> lists_;
    std::unordered_map<const void*, int> byKey_;
    // The lists each component type belongs to, found once per type (a type's type_info may have more than one
    // address across libraries; each then has its own, equal, entry).
    std::unordered_map<const std::type_info*, std::vector<int>> byType_;
};

} // namespace eng
