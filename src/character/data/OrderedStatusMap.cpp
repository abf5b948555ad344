#include "character/data/OrderedStatusMap.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "content/RowKey.h"

namespace Game {

namespace {

// Embedded servers keep fighters on their own threads.
std::atomic<std::uint64_t> s_Versions{0};

} // namespace

void OrderedStatusMap::Changed() {
    version_ = s_Versions.fetch_add(1, std::memory_order_relaxed) + 1;
}

OrderedStatusMap::const_iterator OrderedStatusMap::find(std::string_view stackType) const {
    // Asked several times for every status that takes hold: the short stack types are compared in words.
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (SameRowKey(it->first, stackType)) return it;
    return entries_.end();
}

std::shared_ptr<StatusData>& OrderedStatusMap::operator[](std::string_view stackType) {
    Changed();
    for (auto& entry : entries_)
        if (SameRowKey(entry.first, stackType)) return entry.second;
    entries_.emplace_back(std::string(stackType), nullptr);
    return entries_.back().second;
}

const std::shared_ptr<StatusData>& OrderedStatusMap::at(std::string_view stackType) const {
    auto it = find(stackType);
    if (it == entries_.end()) throw std::out_of_range("no status of stack type " + std::string(stackType));
    return it->second;
}

} // namespace Game
