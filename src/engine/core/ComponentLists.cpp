/*
 * Keeps, for each type asked for, an unordered list of the matching components that are currently
 * listed. List and Unlist use a cache from a component's dynamic type to list indices, filled on
 * first sight and emptied when a new list is made. The flag on the component is the single record
 * of whether it is listed, and it is kept even while no list exists.
 */
#include "engine/core/ComponentLists.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace eng {

namespace {
void Erase(std::vector<Component*>& members, const Component* c) {
    // Lists are short and a component leaving is usually a recent one: look from the back.
    for (std::size_t i = members.size(); i-- > 0;)
        if (members[i] == c) {
            // The last member fills the gap, so removal does not keep the order; readers must not
            // rely on it.
            members[i] = members.back();
            members.pop_back();
            return;
        }
}
} // namespace

int ComponentLists::Find(const void* key) const {
    auto it = byKey_.find(key);
    return it == byKey_.end() ? -1 : it->second;
}

int ComponentLists::Make(const void* key, Matches matches) {
    const int list = static_cast<int>(lists_.size());
    lists_.push_back({key, matches, {}});
    byKey_.emplace(key, list);
    // The types already seen may belong to the new list too.
    byType_.clear();
    // Lists are only ever appended, so this index stays valid.
    return list;
}

void ComponentLists::AddMade(int list, Component& c) {
    Entry& entry = lists_[static_cast<std::size_t>(list)];
    // The fill may visit inactive objects too; the flag filters their components out.
    if (c.listed_ && entry.matches(c)) entry.members.push_back(&c);
}

const std::vector<int>& ComponentLists::ListsOf(const Component& c) {
    // The reference returned below lasts until Make clears the cache.
    const std::type_info* type = &typeid(c);
    auto it = byType_.find(type);
    if (it != byType_.end()) return it->second;
    std::vector<int> lists;
    for (std::size_t i = 0; i < lists_.size(); ++i)
        if (lists_[i].matches(c)) lists.push_back(static_cast<int>(i));
    return byType_.emplace(type, std::move(lists)).first->second;
}

bool ComponentLists::IsOf(const Component& c, int list) {
    const std::vector<int>& lists = ListsOf(c);
    return std::find(lists.begin(), lists.end(), list) != lists.end();
}

void ComponentLists::List(Component& c) {
    if (c.listed_) return;
    // Set before the early return, so that a list made later can pick this component up.
    c.listed_ = true;
    if (lists_.empty()) return;
    for (int list : ListsOf(c))
        lists_[static_cast<std::size_t>(list)].members.push_back(&c);
}

void ComponentLists::Unlist(Component& c) {
    if (!c.listed_) return;
    c.listed_ = false;
    if (lists_.empty()) return;
    for (int list : ListsOf(c))
        Erase(lists_[static_cast<std::size_t>(list)].members, &c);
}

void ComponentLists::Forget(Component& c) {
    if (!c.listed_) return;
    c.listed_ = false;
    // From the base destructor typeid gives Component itself, and the cache would answer for the
    // wrong type, so each list is searched.
    for (Entry& entry : lists_)
        Erase(entry.members, &c);
}

} // namespace eng
