#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// One row of "StaticData/DateExp": a level of an affection-experience curve and the experience needed to pass it.
// A group's number of rows is its top level.
class DateExpStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/DateExp";

    std::string Group;
    int Level = 0;
    int Exp = 0;

    // Rows with an empty Group are skipped; a repeated (Group, Level) keeps the first row.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The group's rows by ascending Level; empty for an unknown group.
    static std::vector<std::shared_ptr<DateExpStaticData>> GetStaticDataList(std::string_view group);
    static std::shared_ptr<DateExpStaticData> GetStaticData(std::string_view group, int level);
    static int GetExp(std::string_view group, int level);

    // True when Level is at least the number of rows of the group.
    bool IsMaxLevel() const;
};
ENG_RECORD_DECLARE(DateExpStaticData)

} // namespace Game
