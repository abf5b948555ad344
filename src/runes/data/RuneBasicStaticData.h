#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "content/StaticTable.h"
#include "engine/reflect/Reflect.h"

namespace eng {
class Random;
}

namespace Game {

class RuneData;

// One row of "StaticData/RuneBasic": one kind of rune, its set, its level group and the groups a new rune's main
// attribute and sub-attributes are drawn from. Every fill clears and reloads the table, whatever the flag.
class RuneBasicStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/RuneBasic";

    std::string ID;
    std::string SetID;
    std::string LevelGroup;
    std::string MajorAttrGroup;
    std::string SubAttrGroup;
    int SubAttrCount = 0;
    std::string SetStatus_2;
    std::string SetStatus_4;
    std::string Icon;

    static StaticTable<RuneBasicStaticData>& Table();
    static void InitStaticData(std::string_view text, bool force);
    static std::shared_ptr<RuneBasicStaticData> GetStaticData(const std::string& id);
    // A new record of the rune drawn from the tables (level, main attribute, sub-attributes; Exp 0) with the
    // client's shared generator, or with the given one; null for an id without a row.
    static std::shared_ptr<RuneData> CreateRuneData(const std::string& id);
    static std::shared_ptr<RuneData> CreateRuneData(const std::string& id, eng::Random& random);

    // The localized name of the first rune item row whose Value is this ID; the empty text when none is.
    std::string RuneName() const;
};
ENG_RECORD_DECLARE(RuneBasicStaticData)

} // namespace Game
