#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "content/DataTable.h"
#include "content/RowKey.h"
#include "content/TableColumnCheck.h"
#include "content/TableGeneration.h"
#include "core/RunState.h"

namespace Game {

// The rows of one design table ("StaticData/<name>"), keyed: the store that every table class keeps, with the
// table rules in one place. Fill builds the rows from the table text unless the table is filled and the fill is
// not forced; a later row with the key of an earlier one replaces it in its place, or, for a table that lists
// every row (RepeatedKey::Append), is listed as well and found by the key in its stead. Rows() lists the rows in
// table order. A fill during a table load names the columns its rows read that the text lacks (TableColumnCheck).
// Find answers null for a key without a row; Get does the same and logs it once per key (a row a
// caller relies on is missing from the shipped table; an empty key is not logged). Main thread once filled; the fill
// runs on the table worker before the main thread reads. The rows are the run's: a new run finds the table empty.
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
// The key is the row's `ID` unless a key function is given. A text key is looked up by any string view; a key
// of two parts is a std::pair (an ID and a level, say). A list or grouped table keeps StaticList
// (content/StaticList.h), on the same fill.
namespace static_table_detail {
// Logs a missing row (a warning naming the table and the key).
void ReportMissing(const std::string& table, const std::string& key);
template <class T> struct IsPair : std::false_type {};
template <class A, class B> struct IsPair<std::pair<A, B>> : std::true_type {};

// Hashes a key: text by its characters (so a view finds a std::string key), a pair by both parts.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    template <class A, class B> std::size_t operator()(const std::pair<A, B>& key) const {
        const std::size_t first = (*this)(key.first);
        return first ^ ((*this)(key.second) + 0x9e3779b97f4a7c15ull + (first << 6) + (first >> 2));
    }
    template <class T,
              class = std::enable_if_t<!std::is_convertible_v<const T&, std::string_view> && !IsPair<T>::value>>
    std::size_t operator()(const T& key) const {
        return std::hash<T>{}(key);
    }
};

// The fill of every store (StaticTable, StaticList, LevelTable): the rows of a table text, each handed to `take` in
// table order; during a table load the header is checked first (TableColumnCheck).
template <class Row, class Take> void ReadRows(const std::string& tableName, std::string_view text, Take&& take) {
    const DataTable table = DataTable::View(text);
    if (TableColumnCheck::Active()) TableColumnCheck::Check(tableName, table, eng::reflect::RecordOf<Row>());
    for (auto& row : table.CreateDataObjectByTable<Row>())
        take(std::move(row));
}

template <class T> std::string KeyText(const T& key) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(key));
    else if constexpr (IsPair<T>::value)
        return KeyText(key.first) + "/" + KeyText(key.second);
    else
        return std::to_string(key);
}
} // namespace static_table_detail

// What a row does to an earlier row of its key: takes its place in the list (Replace), or is listed after the
// others while the key finds the later row (Append).
enum class RepeatedKey { Replace, Append };

template <class Row, class Key = std::string> class StaticTable {
public:
    using RowPtr = std::shared_ptr<Row>;
    using KeyOf = std::function<Key(const Row&)>;

    // The rows belong to the run: each new run (RunState) starts with the table empty.
    explicit StaticTable(std::string name, KeyOf key = DefaultKey(), RepeatedKey repeated = RepeatedKey::Replace)
        : name_(std::move(name)), key_(std::move(key)), repeated_(repeated) {
        EndWithTheRun();
    }
    StaticTable(std::string name, RepeatedKey repeated) : StaticTable(std::move(name), DefaultKey(), repeated) {}
    StaticTable(StaticTable&& other) noexcept
        : name_(std::move(other.name_)), key_(std::move(other.key_)), repeated_(other.repeated_),
          rows_(std::move(other.rows_)), index_(std::move(other.index_)), reported_(std::move(other.reported_)) {
        EndWithTheRun();
    }
    StaticTable& operator=(StaticTable&& other) noexcept {
        name_ = std::move(other.name_);
        key_ = std::move(other.key_);
        repeated_ = other.repeated_;
        rows_ = std::move(other.rows_);
        index_ = std::move(other.index_);
        reported_ = std::move(other.reported_);
        return *this;
    }
    StaticTable(const StaticTable&) = delete;
    StaticTable& operator=(const StaticTable&) = delete;
    ~StaticTable() { RunState::Forget(this); }

    const std::string& Name() const { return name_; }

    // Fills from the table text; returns at once when filled and not forced. False when it kept the rows held.
    bool Fill(std::string_view text, bool force) {
        return Fill(text, force, [](const RowPtr&) {});
    }
    // The same, handing each row to `each` (a side index of the table class) before it is stored.
    template <class Each> bool Fill(std::string_view text, bool force, Each&& each) {
        if (!rows_.empty() && !force) return false;
        Clear();
        static_table_detail::ReadRows<Row>(name_, text, [this, &each](RowPtr row) {
            each(row);
            Add(std::move(row));
        });
        return true;
    }
    // Puts a row in (tests and tables built in code); a row of an existing key replaces it in its place, or for
    // RepeatedKey::Append is listed at the end and found by the key from now on.
    void Add(RowPtr row) {
        if (!row) return;
        Key key = key_(*row);
        auto [it, added] = index_.try_emplace(std::move(key), rows_.size());
        if (added) {
            rows_.push_back(std::move(row));
        } else if (repeated_ == RepeatedKey::Append) {
            it->second = rows_.size();
            rows_.push_back(std::move(row));
        } else {
            rows_[it->second] = std::move(row);
        }
        ++generation_;
        static_table_detail::CountTableChange();
    }
    void Clear() {
        ++generation_;
        static_table_detail::CountTableChange();
        rows_.clear();
        index_.clear();
        reported_.clear();
    }

    // `K` is the key type or, for a text key, any string view.
    template <class K = Key> RowPtr Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : rows_[it->second];
    }
    template <class K = Key> RowPtr Get(const K& key) const {
        RowPtr row = Find(key);
        if (!row) {
            std::string text = static_table_detail::KeyText(key);
            // An empty key (a blank cell) asks for no row. The note of reported keys is the one thing a lookup
            // changes, and the embedded servers look rows up on their own threads.
            bool first = false;
            if (!text.empty()) {
                std::lock_guard lock(reportedMutex_);
                first = reported_.insert(text).second;
            }
            if (first) static_table_detail::ReportMissing(name_, text);
        }
        return row;
    }
    // Get, the thread's last answer kept with its text key while the table holds the same rows: for rows one
    // caller asks for again and again (a hit's skill and statuses). Per thread: the embedded servers look rows up
    // on theirs.
    RowPtr GetKept(const std::string& key) const requires std::is_same_v<Key, std::string> {
        struct Last {
            const StaticTable* table = nullptr;
            std::uint64_t generation = 0;
            std::string key;
            RowPtr row;
        };
        thread_local Last last;
        if (last.table != this || last.generation != generation_ || !SameRowKey(last.key, key)) {
            last.row = Get(key);
            last.table = this;
            last.generation = generation_;
            last.key = key;
        }
        return last.row;
    }
    template <class K = Key> bool Contains(const K& key) const { return index_.find(key) != index_.end(); }
    // 1 for a key with a row, else 0: membership as a std::map answers it.
    template <class K = Key> std::size_t count(const K& key) const { return Contains(key) ? 1 : 0; }
    const std::vector<RowPtr>& Rows() const { return rows_; }
    std::size_t Size() const { return rows_.size(); }
    bool Empty() const { return rows_.empty(); }
    // Grows with every change of the rows (an addition, a replacement, a clear): what was resolved from the
    // table at one generation still holds while the generation is the same.
    std::uint64_t Generation() const { return generation_; }

private:
    void EndWithTheRun() {
        RunState::AtNewRun(this, [this] { Clear(); });
    }
    static KeyOf DefaultKey() {
        return [](const Row& row) { return Key(row.ID); };
    }
    std::string name_;
    KeyOf key_;
    RepeatedKey repeated_ = RepeatedKey::Replace;
    std::vector<RowPtr> rows_;
    std::unordered_map<Key, std::size_t, static_table_detail::KeyHash, std::equal_to<>> index_;
    mutable std::unordered_set<std::string> reported_;
    mutable std::mutex reportedMutex_;
    std::uint64_t generation_ = 0;
};

} // namespace Game
