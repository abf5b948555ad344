/*
 * Keeps one process-wide table of channel names and codes and translates in both directions.
 * InitStaticData fills it from table text; the lookups scan it in row order and hand back their
 * input when nothing matches, as happens before the table is filled.
 */
#include "account/CNChannelStaticData.h"

#include "character/TableRowReader.h"

namespace Game {

std::vector<std::pair<std::string, std::string>>& CNChannelStaticData::Rows() {
    static std::vector<std::pair<std::string, std::string>> rows;
    return rows;
}

void CNChannelStaticData::InitStaticData(std::string_view text, bool force) {
    // Without force a filled table is kept, but an empty one is loaded again at the next call.
    if (!force && !Rows().empty()) return;
    Rows().clear();
    // The map goes from name to code: a later row of a name replaces the code of the earlier one in place.
    for (auto& row : TableRowReader::Read<CNChannelStaticData>(text)) {
        bool replaced = false;
        for (auto& [name, code] : Rows())
            if (name == row->Name) {
                code = row->Code;
                replaced = true;
            }
        if (!replaced) Rows().emplace_back(row->Name, row->Code);
    }
}

void CNChannelStaticData::Clear() {
    Rows().clear();
}

std::string CNChannelStaticData::GetCode(std::string_view name) {
    if (name.empty()) return {};
    for (const auto& [n, code] : Rows())
        if (n == name) return code;
    return std::string(name);
}

std::string CNChannelStaticData::GetName(std::string_view code) {
    if (code.empty()) return {};
    // Codes need not be unique: with rows A=1 and B=1, code 1 gives A, the earlier row.
    for (const auto& [name, c] : Rows())
        if (c == code) return name;
    return std::string(code);
}

std::vector<std::string> CNChannelStaticData::GetChannelList() {
    std::vector<std::string> out;
    // Names with an empty code are left out of the list, though GetCode still finds them and
    // returns the empty code.
    for (const auto& [name, code] : Rows())
        if (!code.empty()) out.push_back(name);
    return out;
}

} // namespace Game
