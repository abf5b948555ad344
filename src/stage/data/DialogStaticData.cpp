/*
 * Turns the rows of the dialog table into shows and hands a show out by its id. InitStaticData
 * parses the text and passes the rows to GroupRows, which fills one process-wide store;
 * GetShowData reads that store, so it finds a show only after a fill. Each row also splits its
 * list columns on first use and keeps the result.
 */
#include "stage/data/DialogStaticData.h"

#include "content/DataTable.h"
#include "content/LocalizationText.h"
#include "content/StaticTable.h"
#include "engine/base/Log.h"

namespace Game {

// lists_ is left out because it is derived from four of these columns and has no column of its
// own.
ENG_RECORD_DEFINE(DialogStaticData, ENG_FIELD(ID), ENG_FIELD(ShowID), ENG_FIELD(Speaker), ENG_FIELD(Dialog),
                  ENG_FIELD(Role1), ENG_FIELD(Monster1Image), ENG_FIELD(Monster1Prefab), ENG_FIELD(Role1Motion),
                  ENG_FIELD(Role1Face), ENG_FIELD(Role1Scale), ENG_FIELD(Role1Color), ENG_FIELD(Role1Effect),
                  ENG_FIELD(Role2), ENG_FIELD(Monster2Image), ENG_FIELD(Monster2Prefab), ENG_FIELD(Role2Motion),
                  ENG_FIELD(Role2Face), ENG_FIELD(Role2Scale), ENG_FIELD(Role2Color), ENG_FIELD(Role2Effect),
                  ENG_FIELD(Role3), ENG_FIELD(Monster3Image), ENG_FIELD(Monster3Prefab), ENG_FIELD(Role3Motion),
                  ENG_FIELD(Role3Face), ENG_FIELD(Role3Scale), ENG_FIELD(Role3Color), ENG_FIELD(Role3Effect),
                  ENG_FIELD(Music), ENG_FIELD(Sound), ENG_FIELD(DialogImagePerfab), ENG_FIELD(Animationkey),
                  ENG_FIELD(CantSkip), ENG_FIELD(DialogType), ENG_FIELD(ShowType), ENG_FIELD(HCGLog))

namespace {
// The shows by id; a show id that comes again replaces the earlier show in its place.
StaticTable<ShowData>& ShowDataMap() {
    // Built on the first call, so its use does not depend on the order in which static objects are
    // set up.
    static StaticTable<ShowData> shows{std::string(DialogStaticData::TableName),
                                       [](const ShowData& show) { return show.ShowID; }};
    return shows;
}

} // namespace

// Each slot is filled once and never reset here, so a column must have its final text before its
// list is first read. The method is const but writes lists_ on that first read.
const std::vector<std::string>& DialogStaticData::Split(int which, const std::string& column) const {
    if (!lists_.split[which]) {
        lists_.values[which] = DataTable::SplitList(column);
        lists_.split[which] = true;
    }
    return lists_.values[which];
}

// Each column owns one slot, 0 to 3. Two columns sharing a slot would both return the list that
// was split first.
const std::vector<std::string>& DialogStaticData::Role1Effects() const {
    return Split(0, Role1Effect);
}
const std::vector<std::string>& DialogStaticData::Role2Effects() const {
    return Split(1, Role2Effect);
}
const std::vector<std::string>& DialogStaticData::Role3Effects() const {
    return Split(2, Role3Effect);
}
const std::vector<std::string>& DialogStaticData::ShowTypes() const {
    return Split(3, ShowType);
}

std::string DialogStaticData::SpeakerText() const {
    return LocalizationText::Get(Speaker);
}

std::string DialogStaticData::DialogText() const {
    return LocalizationText::Get(Dialog);
}

// Whole entries are compared, with regard to case: "Black-ShakeAll" matches "ShakeAll" but not
// "Shake".
bool DialogStaticData::ContainsType(std::string_view inType) const {
    for (const std::string& type : ShowTypes())
        if (type == inType) return true;
    return false;
}

void DialogStaticData::InitStaticData(std::string_view text, bool IsFouce) {
    // An empty store is filled even without force, so a table that gave no shows is parsed again
    // on the next call.
    if (!IsFouce && !ShowDataMap().Empty()) return;
    GroupRows(DataTable::View(text).CreateDataObjectByTable<DialogStaticData>());
}

void DialogStaticData::GroupRows(const std::vector<std::shared_ptr<DialogStaticData>>& rows) {
    StaticTable<ShowData>& shows = ShowDataMap();
    shows.Clear();
    std::shared_ptr<ShowData> current;
    for (const auto& row : rows) {
        if (!row) continue;
        if (!current && row->ShowID.empty()) {
            // A row before any row that names a show belongs to no show.
            eng::log::Error("Dialog row {} comes before any show id and is skipped", row->ID);
            continue;
        }
        // Rows with the show ids "", "A", "", "A", "B" give two shows: the first row is skipped,
        // the next three go to "A" and the last opens "B".
        if (!current || (!row->ShowID.empty() && row->ShowID != current->ShowID)) {
            current = std::make_shared<ShowData>();
            current->ShowID = row->ShowID;
            current->DialogueDatas.push_back(row);
            // The id must be set before Add, as the store takes its key from it. Later rows reach
            // the added show through the shared pointer.
            shows.Add(current);
            continue;
        }
        current->DialogueDatas.push_back(row);
    }
}

std::shared_ptr<ShowData> DialogStaticData::GetShowData(std::string_view inShowID) {
    return ShowDataMap().Find(inShowID);
}

} // namespace Game
