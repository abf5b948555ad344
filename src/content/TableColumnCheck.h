#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng::reflect {
class RecordDesc;
}

namespace Game {

class DataTable;

// The design-table load's check that a table carries every column its rows read. A column the content lacks
// loads without a word otherwise: every row keeps the field's default (fighters at 0 HP, skills without a
// cool-down). While a Scope lives on a thread (the table loader holds one around each table's parse entry), each
// store filled on that thread (StaticTable, StaticList, LevelTable) logs one error naming its table and the columns
// it lacks. Fills outside a load (tools, tests building small tables) are not checked.
class TableColumnCheck {
public:
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool outer_;
    };

    static bool Active();
    // The columns the table reader fills in rows of the record: its mapped fields of the kinds a cell converts
    // to (text, numbers, bools, enumerations), in field order.
    static std::vector<std::string_view> ReadColumns(const eng::reflect::RecordDesc& record);
    // The read columns that the table's header lacks (exact names, as the reader binds them).
    static std::vector<std::string_view> MissingColumns(const DataTable& table, const eng::reflect::RecordDesc& record);
    // Inside a Scope: one error naming the table and every column it lacks (or that it has no header at all).
    static void Check(const std::string& tableName, const DataTable& table, const eng::reflect::RecordDesc& record);
};

} // namespace Game
