#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/DataTable.h"

namespace Game {

// The table loads of this folder and its neighbours: rows from a design-table text through `DataTable`, and the
// common keyed-table fill.
class TableRowReader {
public:
    template <class T> static std::vector<std::shared_ptr<T>> Read(std::string_view text) {
        return DataTable::View(text).CreateDataObjectByTable<T>();
    }

    // Returns at once when the map holds rows and force is false; otherwise clears it and stores every row under
    // key(row), a later row of the same key replacing the earlier one.
    template <class Map, class KeyFn> static void FillKeyed(Map& map, std::string_view text, bool force, KeyFn key) {
        using Row = typename Map::mapped_type::element_type;
        if (!map.empty() && !force) {
            return;
        }
        map.clear();
        for (auto& row : Read<Row>(text)) {
            auto k = key(*row);
            map[std::move(k)] = std::move(row);
        }
    }
};

} // namespace Game
