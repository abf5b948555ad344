#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game {

class StatusData;

// A fighter's statuses by stack type, in the order the stack types arrived. The order matters: the statuses'
// attribute rows are added in it, and so their bonus skills roll in it. A status that replaces one of its stack
// type takes that entry's place; a stack type removed and added again goes to the end. A fighter holds a handful
// of statuses, so lookups walk the list.
class OrderedStatusMap {
public:
    using value_type = std::pair<std::string, std::shared_ptr<StatusData>>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    iterator find(std::string_view stackType);
    const_iterator find(std::string_view stackType) const;
    std::size_t count(std::string_view stackType) const { return find(stackType) == end() ? 0 : 1; }
    // The entry of the stack type, added at the end (empty) when missing.
    std::shared_ptr<StatusData>& operator[](std::string_view stackType);
    // The status of a stack type that is held; throws std::out_of_range for one that is not.
    const std::shared_ptr<StatusData>& at(std::string_view stackType) const;
    iterator erase(const_iterator at) { return entries_.erase(at); }

private:
    std::vector<value_type> entries_;
};

} // namespace Game
