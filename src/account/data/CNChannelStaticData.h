#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/StaticTable.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The channel table "StaticData/CNChannel": channel names and their codes, keyed by name, in table order (a later
// row of a name replaces the earlier one in its place).
class CNChannelStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/CNChannel";

    std::string Name;
    std::string Code;

    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The code of a name; the name itself when the table lacks it; empty for an empty name.
    static std::string GetCode(std::string_view name);
    // The first name (table order) with that code; the code itself when none; empty for an empty code.
    static std::string GetName(std::string_view code);
    // The names whose code is not empty, in table order.
    static std::vector<std::string> GetChannelList();

private:
    static StaticTable<CNChannelStaticData>& Table();
};

ENG_RECORD_DECLARE(CNChannelStaticData)

} // namespace Game
