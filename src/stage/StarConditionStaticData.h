#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/StaticTable.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A star condition of a scene ("StaticData/StarCondition"): one row per star, keyed by scene and star number.
// So far the rows and their descriptions; judging them lands with the stage statistics.
class StarConditionStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/StarCondition";

    std::string SceneID;
    int Star = 0;
    std::string DescKey;
    std::string FunctionKey;
    float Value = 0;
    std::string StrValue;

    // The localized text of DescKey.
    std::string Desc() const;

    static void InitStaticData(std::string_view text, bool IsFouce);
    // The scene's rows in the order their star numbers first appear in the table.
    static std::vector<std::shared_ptr<StarConditionStaticData>> GetStaticData(const std::string& inSceneID);
    static std::shared_ptr<StarConditionStaticData> GetStaticData(const std::string& inSceneID, int inStar);
    // The row's description, or empty without such a row.
    static std::string GetConditionString(const std::string& inSceneID, int inStar);

private:
    static StaticTable<StarConditionStaticData>& Table();
};

ENG_RECORD(StarConditionStaticData, ENG_FIELD(SceneID), ENG_FIELD(Star), ENG_FIELD(DescKey), ENG_FIELD(FunctionKey),
           ENG_FIELD(Value), ENG_FIELD(StrValue))

} // namespace Game
