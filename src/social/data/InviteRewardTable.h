#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/StaticList.h"
#include "content/StaticTable.h"
#include "engine/base/Log.h"

namespace Game {

// The rows of an invite reward table (Row::TableName, keyed by InviteCount): every row in table order, and by count
// the first row of each count; a later row of a count already held is a fault of the table, logged and not used.
// The two invite reward tables share it.
template <class Row> class InviteRewardTable {
public:
    static void Init(std::string_view text, bool force) {
        if (!AllRows().Empty() && !force) return;
        ByCount().Clear();
        AllRows().Fill(text, true, [](const std::shared_ptr<Row>& row) {
            if (ByCount().Contains(row->InviteCount)) {
                eng::log::Error("{}: invite count {} has a second row; the first is kept", Row::TableName,
                                row->InviteCount);
                return;
            }
            ByCount().Add(row);
        });
    }
    static void Clear() {
        AllRows().Clear();
        ByCount().Clear();
    }
    static std::shared_ptr<Row> Get(int inviteCount) { return ByCount().Find(inviteCount); }
    static const std::vector<std::shared_ptr<Row>>& Rows() { return AllRows().Rows(); }

private:
    static StaticList<Row>& AllRows() {
        static StaticList<Row> rows{std::string(Row::TableName)};
        return rows;
    }
    static StaticTable<Row, int>& ByCount() {
        static StaticTable<Row, int> table(std::string(Row::TableName), [](const Row& row) { return row.InviteCount; });
        return table;
    }
};

} // namespace Game
