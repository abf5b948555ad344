/*
 * Keeps the star condition rows in one shared table, filled from text, and finds them by scene or
 * by scene and star.
 */
#include "stage/StarConditionStaticData.h"

#include "content/DataTable.h"
#include "content/LocalizationText.h"

namespace Game {

namespace {
// The separator keeps keys apart: without it, scene "S1" with star 12 and scene "S11" with star 2
// would both give "S112".
std::string KeyOf(const std::string& scene, int star) {
    return scene + "#" + std::to_string(star);
}
} // namespace

StaticTable<StarConditionStaticData>& StarConditionStaticData::Table() {
    // Built on first use, so it does not depend on the order in which other statics are set up.
    static StaticTable<StarConditionStaticData> table{
        std::string(TableName), [](const StarConditionStaticData& row) { return KeyOf(row.SceneID, row.Star); }};
    return table;
}

std::string StarConditionStaticData::Desc() const {
    return LocalizationText::Get(DescKey);
}

void StarConditionStaticData::InitStaticData(std::string_view text, bool IsFouce) {
    Table().Fill(text, IsFouce);
}

std::vector<std::shared_ptr<StarConditionStaticData>>
StarConditionStaticData::GetStaticData(const std::string& inSceneID) {
    std::vector<std::shared_ptr<StarConditionStaticData>> rows;
    // The key needs a star number, so finding all rows of a scene means a pass over the whole
    // table.
    for (const auto& row : Table().Rows())
        if (row->SceneID == inSceneID) rows.push_back(row);
    return rows;
}

std::shared_ptr<StarConditionStaticData> StarConditionStaticData::GetStaticData(const std::string& inSceneID,
                                                                                int inStar) {
    return Table().Find(KeyOf(inSceneID, inStar));
}

std::string StarConditionStaticData::GetConditionString(const std::string& inSceneID, int inStar) {
    const auto row = GetStaticData(inSceneID, inStar);
    return row ? row->Desc() : std::string();
}

} // namespace Game
