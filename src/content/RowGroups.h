#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/DataTable.h"
#include "core/RunState.h"

namespace Game {

// Rows of a design table grouped by a key (a level group, a sub-attribute group, a set type), each group in table
// order. A grouped table keeps one beside its keyed store, or as its only store. Filled on the table worker, read on
// the main thread afterwards.
template <class Row, class Key = std::string> class RowGroups {
public:
    using RowPtr = std::shared_ptr<Row>;
    using List = std::vector<RowPtr>;

    // The groups belong to the run: each new run (RunState) starts with none.
    RowGroups() { EndWithTheRun(); }
    RowGroups(const RowGroups& other) : groups_(other.groups_) { EndWithTheRun(); }
    RowGroups(RowGroups&& other) noexcept : groups_(std::move(other.groups_)) { EndWithTheRun(); }
    RowGroups& operator=(const RowGroups&) = default;
    RowGroups& operator=(RowGroups&&) = default;
    ~RowGroups() { RunState::Forget(this); }

    void Clear() { groups_.clear(); }
    void Add(const Key& key, RowPtr row) { groups_[key].push_back(std::move(row)); }
    // Clears, then groups the rows of a table text under the key `keyOf` gives each.
    template <class KeyOf> void Fill(std::string_view text, KeyOf keyOf) {
        Clear();
        for (auto& row : DataTable::View(text).CreateDataObjectByTable<Row>())
            Add(keyOf(*row), row);
    }
    // The group's rows, or null for a key without rows.
    const List* Find(const Key& key) const {
        auto it = groups_.find(key);
        return it == groups_.end() ? nullptr : &it->second;
    }
    // The first row of the key's group that `match` accepts, or null.
    template <class Match> RowPtr FindFirst(const Key& key, Match match) const {
        if (const List* rows = Find(key))
            for (const auto& row : *rows)
                if (match(*row)) return row;
        return nullptr;
    }
    bool Empty() const { return groups_.empty(); }
    // Every group by its key, in no particular order.
    const std::unordered_map<Key, List>& Groups() const { return groups_; }

private:
    void EndWithTheRun() {
        RunState::AtNewRun(this, [this] { Clear(); });
    }

    std::unordered_map<Key, List> groups_;
};

} // namespace Game
