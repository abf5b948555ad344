#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "content/DataTable.h"

namespace Game {

// The table loads of this folder and its neighbours: rows from a design-table text through `DataTable`.
class TableRowReader {
public:
    template <class T> static std::vector<std::shared_ptr<T>> Read(std::string_view text) {
        return DataTable::View(text).CreateDataObjectByTable<T>();
    }
};

} // namespace Game
