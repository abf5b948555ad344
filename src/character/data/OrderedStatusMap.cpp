#include "character/data/OrderedStatusMap.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

OrderedStatusMap::iterator OrderedStatusMap::find(std::string_view stackType) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == stackType; });
}

OrderedStatusMap::const_iterator OrderedStatusMap::find(std::string_view stackType) const {
    return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == stackType; });
}

std::shared_ptr<StatusData>& OrderedStatusMap::operator[](std::string_view stackType) {
    auto it = find(stackType);
    if (it != entries_.end()) return it->second;
    entries_.emplace_back(std::string(stackType), nullptr);
    return entries_.back().second;
}

const std::shared_ptr<StatusData>& OrderedStatusMap::at(std::string_view stackType) const {
    auto it = find(stackType);
    if (it == entries_.end()) throw std::out_of_range("no status of stack type " + std::string(stackType));
    return it->second;
}

} // namespace Game
