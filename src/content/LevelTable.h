#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/RowGroups.h"
#include "content/StaticTable.h"

namespace Game {

// The rows of a table of levels per group (the row's `Group` and `Level`): keyed by both, and each group's rows by
// ascending level. A row of an empty group is skipped; of two rows of one group and level the first stays. Filled
// on the table worker, read on the main thread afterwards.
template <class Row> class LevelTable {
public:
    using RowPtr = std::shared_ptr<Row>;
    using List = std::vector<RowPtr>;

    explicit LevelTable(std::string name)
        : rows_(std::move(name), [](const Row& row) { return std::pair(row.Group, row.Level); }) {}

    // Fills from the table text unless filled and not forced (false then); `repeated` is handed each row dropped
    // as a repeat of its group and level.
    template <class Repeated> bool Fill(std::string_view text, bool force, Repeated&& repeated) {
        if (!rows_.Empty() && !force) return false;
        Clear();
        static_table_detail::ReadRows<Row>(rows_.Name(), text, [this, &repeated](RowPtr row) {
            if (row->Group.empty()) return;
            if (rows_.Contains(std::pair(row->Group, row->Level)))
                repeated(*row);
            else
                rows_.Add(std::move(row));
        });
        List byLevel = rows_.Rows();
        std::stable_sort(byLevel.begin(), byLevel.end(),
                         [](const auto& a, const auto& b) { return a->Level < b->Level; });
        for (auto& row : byLevel)
            groups_.Add(row->Group, row);
        return true;
    }
    void Clear() {
        rows_.Clear();
        groups_.Clear();
    }

    // Get logs a missing row once (StaticTable); Find is silent.
    RowPtr Get(std::string_view group, int level) const { return rows_.Get(std::pair(std::string(group), level)); }
    RowPtr Find(std::string_view group, int level) const { return rows_.Find(std::pair(std::string(group), level)); }
    // The group's rows by ascending level, or null.
    const List* Group(std::string_view group) const { return groups_.Find(std::string(group)); }
    bool Empty() const { return rows_.Empty(); }

private:
    StaticTable<Row, std::pair<std::string, int>> rows_;
    RowGroups<Row> groups_;
};

} // namespace Game
