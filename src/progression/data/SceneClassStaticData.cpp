/*
 * Loads and looks up three static tables of the adventure map: areas, the chapters inside them and
 * the star rewards of chapters. Each type owns one table, filled by its InitStaticData and keyed
 * by a string, so that call has to come before any lookup can find a row. The area and chapter
 * lists are filtered by the caller's version info against each row's feature switches.
 */
#include "progression/data/SceneClassStaticData.h"

#include "content/DataTable.h"
#include "content/LocalizationText.h"
#include "content/StaticTable.h"
#include "core/VersionControlManager.h"

namespace Game {

// The cached switch lists are left out of the records, since they are derived from
// VersionControls.
ENG_RECORD_DEFINE(SceneAreaStaticData, ENG_FIELD(AreaID), ENG_FIELD(TitleKey), ENG_FIELD(VersionControls))
ENG_RECORD_DEFINE(SceneClassStaticData, ENG_FIELD(ClassID), ENG_FIELD(AreaID), ENG_FIELD(TitleKey),
                  ENG_FIELD(SubTitleKey), ENG_FIELD(Bg), ENG_FIELD(StoryBg), ENG_FIELD(VersionControls))
ENG_RECORD_DEFINE(SceneClassStarRewardStaticData, ENG_FIELD(ClassID), ENG_FIELD(Type), ENG_FIELD(Step1_Star),
                  ENG_FIELD(Step1_DropIDs), ENG_FIELD(Step1_ShowDropIDs), ENG_FIELD(Step2_Star),
                  ENG_FIELD(Step2_DropIDs), ENG_FIELD(Step2_ShowDropIDs), ENG_FIELD(Step3_Star),
                  ENG_FIELD(Step3_DropIDs), ENG_FIELD(Step3_ShowDropIDs))

namespace {
// Splits the text on the first call and returns the kept list afterwards. The reference points
// into the row's own cache, so it is valid only as long as the row lives.
const std::vector<std::string>& SplitOnce(std::optional<std::vector<std::string>>& cache, const std::string& text) {
    if (!cache) cache = DataTable::SplitList(text);
    return *cache;
}

// Joins two columns into one table key: class "3" with type 2 becomes "3|2". Filling and lookup
// must both build the key here, or rows would not be found.
std::string RewardKey(const std::string& classId, int type) {
    return classId + "|" + std::to_string(type);
}
} // namespace

// ---- areas ----

StaticTable<SceneAreaStaticData, std::string>& SceneAreaStaticData::Table() {
    // Built on the first call, so the table is ready even if other static initialisation asks for
    // it.
    static StaticTable<SceneAreaStaticData, std::string> table(
        std::string(TableName), [](const SceneAreaStaticData& row) { return row.AreaID; });
    return table;
}

void SceneAreaStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    Table().Fill(inDataText, IsFouce);
}

const std::vector<std::string>& SceneAreaStaticData::VersionControlList() const {
    return SplitOnce(versionList_, VersionControls);
}

std::string SceneAreaStaticData::Title() const {
    // The row stores only the key; the text is fetched anew on each call.
    return LocalizationText::Get(TitleKey);
}

std::shared_ptr<SceneAreaStaticData> SceneAreaStaticData::GetStaticData(const std::string& inAreaID) {
    return Table().Find(inAreaID);
}

std::vector<std::shared_ptr<SceneAreaStaticData>>
SceneAreaStaticData::GetStaticDataList(std::string_view inVersionInfo) {
    // The result keeps table order and shares the table's row objects instead of copying them, so
    // a change to a listed row shows wherever that row is held.
    std::vector<std::shared_ptr<SceneAreaStaticData>> out;
    for (const auto& row : Table().Rows())
        if (VersionControlManager::IsVersionActive(inVersionInfo,
                                                   std::span<const std::string>(row->VersionControlList())))
            out.push_back(row);
    return out;
}

// ---- chapters ----

StaticTable<SceneClassStaticData, std::string>& SceneClassStaticData::Table() {
    static StaticTable<SceneClassStaticData, std::string> table(
        std::string(TableName), [](const SceneClassStaticData& row) { return row.ClassID; });
    return table;
}

void SceneClassStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    Table().Fill(inDataText, IsFouce);
}

const std::vector<std::string>& SceneClassStaticData::VersionControlList() const {
    return SplitOnce(versionList_, VersionControls);
}

std::string SceneClassStaticData::Title() const {
    return LocalizationText::Get(TitleKey);
}

std::string SceneClassStaticData::SubTitle() const {
    return LocalizationText::Get(SubTitleKey);
}

SceneStaticData::eType SceneClassStaticData::SceneNormalType() const {
    // The area alone decides the kind: a chapter without one holds Normal stages, a chapter with
    // one holds SideStoryNormal stages. SceneEliteType makes the same split for elite stages, so
    // the two must change together.
    return AreaID.empty() ? SceneStaticData::eType::Normal : SceneStaticData::eType::SideStoryNormal;
}

SceneStaticData::eType SceneClassStaticData::SceneEliteType() const {
    return AreaID.empty() ? SceneStaticData::eType::Elite : SceneStaticData::eType::SideStoryElite;
}

std::shared_ptr<SceneClassStaticData> SceneClassStaticData::GetStaticData(const std::string& inClassID) {
    return Table().Find(inClassID == "0" ? std::string() : inClassID);
}

std::vector<std::shared_ptr<SceneClassStaticData>>
SceneClassStaticData::GetStaticDataList(std::string_view inAreaID, std::string_view inVersionInfo) {
    std::vector<std::shared_ptr<SceneClassStaticData>> out;
    // The area must match exactly, so an empty inAreaID lists the chapters of the main story and
    // not those of every area. The cheap area test comes first, so the switches of other areas'
    // chapters are not even split.
    for (const auto& row : Table().Rows())
        if (row->AreaID == inAreaID && VersionControlManager::IsVersionActive(
                                           inVersionInfo, std::span<const std::string>(row->VersionControlList())))
            out.push_back(row);
    return out;
}

// ---- star rewards ----

StaticTable<SceneClassStarRewardStaticData, std::string>& SceneClassStarRewardStaticData::Table() {
    // A chapter can have one row per stage kind, so ClassID alone would not be a unique key; the
    // type is part of it.
    static StaticTable<SceneClassStarRewardStaticData, std::string> table(
        std::string(TableName),
        [](const SceneClassStarRewardStaticData& row) { return RewardKey(row.ClassID, row.Type); });
    return table;
}

void SceneClassStarRewardStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    Table().Fill(inDataText, IsFouce);
}

std::shared_ptr<SceneClassStarRewardStaticData>
SceneClassStarRewardStaticData::GetStaticData(const std::string& inClassID, SceneStaticData::eType inType) {
    // Story stages share the reward steps of the chapter's Normal stages. Only this type is
    // mapped; any other, side-story types included, is looked up under its own number.
    if (inType == SceneStaticData::eType::Story) inType = SceneStaticData::eType::Normal;
    // The class id is used as given: "0" is not turned into the empty id here, unlike in the
    // chapter lookup.
    return Table().Find(RewardKey(inClassID, static_cast<int>(inType)));
}

} // namespace Game
