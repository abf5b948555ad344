/*
 * Holds the guild activity quest table and answers three kinds of question: a row by id, the rows
 * of a type whose feature switch is on, and a weighted random member quest. The draw builds on the
 * filter, so a switched-off row neither adds to the total weight nor can be picked. The table is
 * shared by the static methods and is filled by InitStaticData.
 */
#include "guilds/data/GuildActivityQuestStaticData.h"

#include <charconv>
#include <string>

#include "content/StaticTable.h"
#include "core/BaseBitData.h"
#include "core/MathHelper.h"
#include "quests/data/QuestStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(GuildActivityQuestStaticData, ENG_FIELD(ID), ENG_FIELD(Name), ENG_FIELD(QuestID), ENG_FIELD(Level),
                  ENG_FIELD(Type), ENG_FIELD(Weight), ENG_FIELD(Score), ENG_FIELD(GuildScore),
                  ENG_FIELD(VersionControl))

namespace {
StaticTable<GuildActivityQuestStaticData>& Table() {
    // Rows are keyed by the decimal text of ID, which lets the int and the text lookup share one
    // table: the int 12 is searched as "12".
    static StaticTable<GuildActivityQuestStaticData> table(
        std::string(GuildActivityQuestStaticData::TableName),
        [](const GuildActivityQuestStaticData& row) { return std::to_string(row.ID); });
    return table;
}

// An empty switch is always on; a switch that is not a whole decimal number is never on.
bool SwitchOn(const std::string& versionControl, const BaseBitData& bits) {
    if (versionControl.empty()) return true;
    int bit = 0;
    const char* end = versionControl.data() + versionControl.size();
    const auto [last, error] = std::from_chars(versionControl.data(), end, bit);
    // All of the text must be consumed: "12" tests bit 12, while "12a" stops at the letter,
    // leaving last short of end, and counts as off. A number too large for int sets the error and
    // is off too.
    return error == std::errc() && last == end && bits.IsContainIndex(bit);
}
} // namespace

std::shared_ptr<Game::QuestStaticData> GuildActivityQuestStaticData::QuestStaticData() const {
    auto row = QuestStaticData::GetQuestStaticData(QuestID);
    // The main type is checked as well as the id, so a QuestID that points at another kind of
    // quest yields a blank row, not that quest.
    if (row && row->MainType == QuestStaticData::MainQuestType::GuildActivity) return row;
    return std::make_shared<Game::QuestStaticData>();
}

void GuildActivityQuestStaticData::InitStaticData(std::string_view text, bool force) {
    Table().Fill(text, force);
}

void GuildActivityQuestStaticData::Clear() {
    Table().Clear();
}

std::shared_ptr<GuildActivityQuestStaticData> GuildActivityQuestStaticData::GetStaticData(std::string_view id) {
    return Table().Find(id);
}

std::shared_ptr<GuildActivityQuestStaticData> GuildActivityQuestStaticData::GetStaticData(int id) {
    return Table().Find(std::to_string(id));
}

const std::vector<std::shared_ptr<GuildActivityQuestStaticData>>& GuildActivityQuestStaticData::Rows() {
    return Table().Rows();
}

std::vector<std::shared_ptr<GuildActivityQuestStaticData>>
GuildActivityQuestStaticData::GetStaticDataListByType(int type, std::string_view version) {
    // The version text is turned into bits once, before the loop, and then serves every row.
    const BaseBitData bits(version);
    std::vector<std::shared_ptr<GuildActivityQuestStaticData>> rows;
    for (const auto& row : Rows())
        if (row->Type == type && SwitchOn(row->VersionControl, bits)) rows.push_back(row);
    return rows;
}

std::shared_ptr<GuildActivityQuestStaticData> GuildActivityQuestStaticData::GetNewQuest(std::string_view version,
                                                                                        const Draw& draw) {
    const auto rows = GetStaticDataListByType(MemberType, version);
    float total = 0.0f;
    for (const auto& row : rows)
        total += row->Weight;
    // With weights 1, 3 and 6 the total is 10; a draw of 3.5 falls to 2.5 after the first row and
    // to -0.5 after the second, which is picked.
    float r = draw ? draw(total) : MathHelper::RandomFloat(0.0f, total);
    for (const auto& row : rows) {
        r -= row->Weight;
        if (r <= 0.0f) return row;
    }
    return nullptr;
}

} // namespace Game
