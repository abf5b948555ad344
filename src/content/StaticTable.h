#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "content/DataTable.h"

namespace Game {

// The rows of one design table ("StaticData/<name>"), keyed: the store that every table class keeps, with the
// table rules in one place. Fill builds the rows from the table text unless the table is filled and the fill is
// not forced; a later row with the key of an earlier one replaces it in its place. Rows() lists the rows in
// table order. Find answers null for a key without a row; Get does the same and logs it once per key (a row a
// caller relies on is missing from the shipped table). Main thread once filled; the fill runs on the table
// worker before the main thread reads.
//
//     static StaticTable<EquipShowStaticData>& Table();   // in the row class
//     StaticTable<EquipShowStaticData>& EquipShowStaticData::Table() {
//         static StaticTable<EquipShowStaticData> table("StaticData/EquipShow");
//         return table;
//     }
//     std::shared_ptr<EquipShowStaticData> EquipShowStaticData::GetStaticData(const std::string& id) {
//         return Table().Get(id);
//     }
//
// The key is the row's `ID` unless a key function is given.
namespace static_table_detail {
// Logs a missing row (a warning naming the table and the key).
void ReportMissing(const std::string& table, const std::string& key);
} // namespace static_table_detail

template <class Row, class Key = std::string> class StaticTable {
public:
    using RowPtr = std::shared_ptr<Row>;
    using KeyOf = std::function<Key(const Row&)>;

    explicit StaticTable(std::string name, KeyOf key = DefaultKey()) : name_(std::move(name)), key_(std::move(key)) {}

    const std::string& Name() const { return name_; }

    // Fills from the table text; returns at once when filled and not forced.
    void Fill(std::string_view text, bool force) {
        if (!rows_.empty() && !force) return;
        Clear();
        for (auto& row : DataTable::View(text).CreateDataObjectByTable<Row>())
            Add(std::move(row));
    }
    // Puts a row in (tests and tables built in code); a row of an existing key replaces it in its place.
    void Add(RowPtr row) {
        if (!row) return;
        Key key = key_(*row);
        auto [it, added] = index_.try_emplace(std::move(key), rows_.size());
        if (added)
            rows_.push_back(std::move(row));
        else
            rows_[it->second] = std::move(row);
    }
    void Clear() {
        rows_.clear();
        index_.clear();
        reported_.clear();
    }

    RowPtr Find(const Key& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : rows_[it->second];
    }
    RowPtr Get(const Key& key) const {
        RowPtr row = Find(key);
        if (!row && reported_.insert(KeyText(key)).second) static_table_detail::ReportMissing(name_, KeyText(key));
        return row;
    }
    bool Contains(const Key& key) const { return index_.count(key) != 0; }
    const std::vector<RowPtr>& Rows() const { return rows_; }
    std::size_t Size() const { return rows_.size(); }
    bool Empty() const { return rows_.empty(); }

private:
    static KeyOf DefaultKey() {
        return [](const Row& row) { return Key(row.ID); };
    }
    static std::string KeyText(const Key& key) {
        if constexpr (std::is_convertible_v<const Key&, std::string_view>)
            return std::string(std::string_view(key));
        else
            return std::to_string(key);
    }
    std::string name_;
    KeyOf key_;
    std::vector<RowPtr> rows_;
    std::unordered_map<Key, std::size_t> index_;
    mutable std::unordered_set<std::string> reported_;
};

} // namespace Game
