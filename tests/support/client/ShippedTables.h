#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gc_test {

// The text of a shipped design table (resources/StaticData/<name>.txt); empty when there is no such file.
std::string ShippedTableText(std::string_view name);

// Parses the shipped table with its parse entry as the table loader does (forced, its header checked against the
// columns its rows read) and answers the number of errors logged: none for a whole table. A missing file is a
// failure of the calling test.
std::size_t LoadShippedTable(std::string_view name, const std::function<void(std::string_view, bool)>& parse);

// One table's rows as a run holds them: how a run fills them, and whether they are held.
struct RunRowsCase {
    const char* name;
    std::function<void()> fill;
    std::function<bool()> held;
};
// For each case: rows filled within one run (a fresh set of client services) are held there, and the next run
// finds none of them.
void ExpectEachNewRunEmpty(const std::vector<RunRowsCase>& cases);

// The rows, each written by `text`, one space between two.
template <class Rows, class Text> std::string Listing(const Rows& rows, Text text) {
    std::string out;
    for (const auto& row : rows) {
        if (!out.empty()) out += ' ';
        out += text(*row);
    }
    return out;
}

} // namespace gc_test
