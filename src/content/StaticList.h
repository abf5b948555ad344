#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/StaticTable.h"
#include "core/RunState.h"

namespace Game {

// The rows of one design table ("StaticData/<name>") as a list: every row in table order, a repeated key kept as
// another row, and, when a group function is given, the rows grouped by the key it gives each row. The store of the
// list and grouped tables, as StaticTable is of the keyed ones, with the same rules: Fill builds the rows from the
// table text unless the list is filled and the fill is not forced; a fill during a table load names the columns its
// rows read that the text lacks (TableColumnCheck); the rows are the run's, so a new run finds the list empty. Each
// group holds its rows in list order, and the groups are listed in the order of their first rows. A table kept in
// the order of a column sorts the list once filled (StableSort); its groups follow. Main thread once filled; the
// fill runs on the table worker before the main thread reads.
//
//     StaticList<GuildRankStaticData>& Ranks() {   // grouped by activity
//         static StaticList<GuildRankStaticData> list("StaticData/GuildRank",
//                                                     [](const GuildRankStaticData& row) { return row.ID; });
//         return list;
//     }
//
// A text group key is looked up by any string view; a key of two parts is a std::pair.
template <class Row, class GroupKey = std::string> class StaticList {
public:
    using RowPtr = std::shared_ptr<Row>;
    using List = std::vector<RowPtr>;
    using GroupOf = std::function<GroupKey(const Row&)>;
    using GroupList = std::vector<std::pair<GroupKey, List>>;

    // Without a group function the list keeps no groups. The rows belong to the run: each new run (RunState)
    // starts with the list empty.
    explicit StaticList(std::string name, GroupOf groupOf = nullptr)
        : name_(std::move(name)), groupOf_(std::move(groupOf)) {
        EndWithTheRun();
    }
    StaticList(const StaticList&) = delete;
    StaticList& operator=(const StaticList&) = delete;
    ~StaticList() { RunState::Forget(this); }

    const std::string& Name() const { return name_; }
    bool Grouped() const { return static_cast<bool>(groupOf_); }

    // Fills from the table text; returns at once when filled and not forced. False when it kept the rows held.
    bool Fill(std::string_view text, bool force) {
        return Fill(text, force, [](const RowPtr&) {});
    }
    // The same, handing each row to `each` before it is stored: a side index of the table class, or, when `each`
    // answers a bool, the table's rule for the rows it keeps (false leaves the row out; the rows kept before it are
    // in the list already, so a rule of "the first row of a key" asks the list).
    template <class Each> bool Fill(std::string_view text, bool force, Each&& each) {
        if (!rows_.empty() && !force) return false;
        Clear();
        static_table_detail::ReadRows<Row>(name_, text, [this, &each](RowPtr row) {
            if constexpr (std::is_same_v<std::invoke_result_t<Each&, const RowPtr&>, bool>) {
                if (!each(row)) return;
            } else {
                each(row);
            }
            Add(std::move(row));
        });
        return true;
    }
    // Appends a row (tests and lists built in code), to its group too.
    void Add(RowPtr row) {
        if (!row) return;
        if (groupOf_) AddToGroup(row);
        rows_.push_back(std::move(row));
        ++generation_;
    }
    void Clear() {
        ++generation_;
        rows_.clear();
        groups_.clear();
        groupIndex_.clear();
    }
    // Orders the rows by `less` (on two rows), rows that neither precedes keeping their order; each group then
    // holds its rows in the new order, and the groups are listed by their first rows in it.
    template <class Less> void StableSort(Less less) {
        std::stable_sort(rows_.begin(), rows_.end(),
                         [&less](const RowPtr& a, const RowPtr& b) { return less(*a, *b); });
        groups_.clear();
        groupIndex_.clear();
        if (groupOf_)
            for (const RowPtr& row : rows_)
                AddToGroup(row);
        ++generation_;
    }

    const List& Rows() const { return rows_; }
    std::size_t Size() const { return rows_.size(); }
    bool Empty() const { return rows_.empty(); }
    // Grows with every change of the rows (an addition, a sort, a clear): what was worked out from the list at one
    // generation still holds while the generation is the same.
    std::uint64_t Generation() const { return generation_; }

    // The group's rows, or null for a key without rows. `K` is the group key type or, for a text key, any string
    // view.
    template <class K = GroupKey> const List* Find(const K& key) const {
        auto it = groupIndex_.find(key);
        return it == groupIndex_.end() ? nullptr : &groups_[it->second].second;
    }
    // The group's rows; an empty list for a key without rows.
    template <class K = GroupKey> const List& RowsOf(const K& key) const {
        static const List none;
        const List* rows = Find(key);
        return rows ? *rows : none;
    }
    // The first row of the key's group that `match` (on a row) accepts, or null.
    template <class K = GroupKey, class Match> RowPtr FindFirst(const K& key, Match match) const {
        if (const List* rows = Find(key))
            for (const RowPtr& row : *rows)
                if (match(*row)) return row;
        return nullptr;
    }
    template <class K = GroupKey> bool Contains(const K& key) const {
        return groupIndex_.find(key) != groupIndex_.end();
    }
    // Every group with its key, in the order of the groups' first rows.
    const GroupList& Groups() const { return groups_; }

private:
    void EndWithTheRun() {
        RunState::AtNewRun(this, [this] { Clear(); });
    }
    void AddToGroup(const RowPtr& row) {
        GroupKey key = groupOf_(*row);
        auto [it, added] = groupIndex_.try_emplace(key, groups_.size());
        if (added) groups_.emplace_back(std::move(key), List{});
        groups_[it->second].second.push_back(row);
    }

    std::string name_;
    GroupOf groupOf_;
    List rows_;
    GroupList groups_;
    std::unordered_map<GroupKey, std::size_t, static_table_detail::KeyHash, std::equal_to<>> groupIndex_;
    std::uint64_t generation_ = 0;
};

} // namespace Game
