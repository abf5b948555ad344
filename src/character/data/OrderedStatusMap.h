#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game {

class StatusData;
class StatusStaticData;

// The slot of a status that would only gain the record held there a stack (CharacterData::StackedSlot): the held
// record's row (null when the status would be stored), the entry's place and the map's version when it was found.
struct StatusStackSlot {
    const StatusStaticData* heldRow = nullptr;
    std::size_t entry = 0;
    std::uint64_t statuses = 0;
};

// A fighter's statuses by stack type, in the order the stack types arrived. The order matters: the statuses'
// attribute rows are added in it, and so their bonus skills roll in it. A status that replaces one of its stack
// type takes that entry's place; a stack type removed and added again goes to the end. A fighter holds a handful
// of statuses, so lookups walk the list.
//
// The entries are read through const iterators only; an entry changes through operator[], erase and clear, each of
// which counts a change (Version), so that what was resolved from the held statuses can tell it went stale. (The
// records themselves stay writable: their stacks and times change in place, their ids do not.)
class OrderedStatusMap {
public:
    using value_type = std::pair<std::string, std::shared_ptr<StatusData>>;
    using iterator = std::vector<value_type>::const_iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        Changed();
    }

    const_iterator find(std::string_view stackType) const;
    std::size_t count(std::string_view stackType) const { return find(stackType) == end() ? 0 : 1; }
    // The entry of the stack type, added at the end (empty) when missing.
    std::shared_ptr<StatusData>& operator[](std::string_view stackType);
    // The status of a stack type that is held; throws std::out_of_range for one that is not.
    const std::shared_ptr<StatusData>& at(std::string_view stackType) const;
    const_iterator erase(const_iterator at) {
        Changed();
        return entries_.erase(at);
    }
    // A number taken anew, from one count for every map, at every change of the entries (and for every reference
    // operator[] hands out, which may be written through): two maps share one only while one is a copy of the other.
    std::uint64_t Version() const { return version_; }

private:
    void Changed();

    std::vector<value_type> entries_;
    std::uint64_t version_ = 0;
};

} // namespace Game
