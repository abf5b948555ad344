#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of "StaticData/ExtraDropRate": a kind of extra-drop rate event, with its name key and the drop tags it
// raises ("-"-separated).
class ExtraDropRateStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/ExtraDropRate";
    using TagQuery = std::vector<std::vector<std::string>>;

    std::string ID;
    std::string NameKey;
    std::string Tags;

    // One row per id (a later row replaces an earlier one), ids kept in table order. Without force, a loaded table
    // stays.
    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    static void Clear();
    static std::shared_ptr<ExtraDropRateStaticData> GetStaticData(std::string_view inID);
    // "<ID>: <Name>" of every row, in table order.
    static std::vector<std::string> GetIDNameList();

    std::string Name() const;
    std::string IDName() const;
    // The non-empty tags of Tags, built on first use.
    const std::set<std::string>& TagSet() const;
    // True when any of the tags is in TagSet.
    bool CheckTags(const std::set<std::string>& inTags) const;
    // True when any tag of any alternative is in TagSet.
    bool CheckTags(const TagQuery& inTags) const;

private:
    mutable std::shared_ptr<std::set<std::string>> tagSet_;
};

ENG_RECORD_DECLARE(ExtraDropRateStaticData)

} // namespace Game
