/*
 * Compares the columns a row type reads with a table's header and logs what is absent. A Scope
 * raises its thread's flag, ReadRows tests it through Active, and Check then derives the missing
 * names from the record. The outcome is only logged, so ReadRows still builds the rows afterwards.
 */
#include "content/TableColumnCheck.h"

#include "content/DataTable.h"
#include "engine/base/Log.h"
#include "engine/reflect/RecordDesc.h"
#include "engine/reflect/TypeDesc.h"

namespace Game {

namespace {

thread_local bool tChecking = false;

} // namespace

// Keeps the earlier flag, so an inner Scope that ends leaves checking on for the outer one.
TableColumnCheck::Scope::Scope() : outer_(tChecking) {
    tChecking = true;
}

TableColumnCheck::Scope::~Scope() {
    tChecking = outer_;
}

bool TableColumnCheck::Active() {
    return tChecking;
}

std::vector<std::string_view> TableColumnCheck::ReadColumns(const eng::reflect::RecordDesc& record) {
    std::vector<std::string_view> columns;
    // The Find test drops a field whose name resolves to another field, so a repeated name yields
    // at most one column.
    for (const eng::reflect::FieldDesc& field : record.Fields())
        if (!field.NotMapped() && field.type != nullptr && DataTable::ReadsKind(field.type->kind) &&
            record.Find(field.name) == &field)
            columns.push_back(field.name);
    return columns;
}

std::vector<std::string_view> TableColumnCheck::MissingColumns(const DataTable& table,
                                                               const eng::reflect::RecordDesc& record) {
    std::vector<std::string_view> missing;
    for (std::string_view column : ReadColumns(record))
        if (table.ColumnIndex(column) < 0) missing.push_back(column);
    return missing;
}

void TableColumnCheck::Check(const std::string& tableName, const DataTable& table,
                             const eng::reflect::RecordDesc& record) {
    if (!tChecking) return;
    // With no header every read column would count as missing, so this single message replaces
    // that list.
    if (table.ColumnCount() == 0) {
        eng::log::Error("{}: the design table has no header line; it has no rows", tableName);
        return;
    }
    const auto missing = MissingColumns(table, record);
    if (missing.empty()) return;
    std::string names;
    for (std::string_view column : missing) {
        if (!names.empty()) names += ", ";
        names += column;
    }
    eng::log::Error("{}: the design table lacks the column{} {}; every row keeps the default there", tableName,
                    missing.size() == 1 ? "" : "s", names);
}

} // namespace Game
