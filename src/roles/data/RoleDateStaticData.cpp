/*
 * Stores each role's affection data and picks the voice lines it answers with. InitStaticData
 * fills one shared table keyed by the decimal text of ID, and GetStaticData looks a role up by
 * that text. The row methods then pair a text key with the sound of the same number, choosing at
 * random where several lines fit. The two log records at the end are only registered for
 * reflection and take no part in the table.
 */
#include "roles/data/RoleDateStaticData.h"

#include "character/data/TableRowReader.h"
#include "content/DataTable.h"
#include "content/StaticTable.h"
#include "core/MathHelper.h"
#include "core/RunState.h"

namespace Game {

ENG_RECORD_DEFINE(RoleDateStaticData, ENG_FIELD(ID), ENG_FIELD(DateGroup), ENG_FIELD(DateItem), ENG_FIELD(DateLV1),
                  ENG_FIELD(DateLV2), ENG_FIELD(DateLV3), ENG_FIELD(DateMovie1), ENG_FIELD(DateMovie2),
                  ENG_FIELD(DateMovie3), ENG_FIELD(DatePNG1), ENG_FIELD(DatePNG2), ENG_FIELD(DatePNG3),
                  ENG_FIELD(Talk1), ENG_FIELD(Talk2), ENG_FIELD(Talk3), ENG_FIELD(Sound1), ENG_FIELD(Sound2),
                  ENG_FIELD(Sound3), ENG_FIELD(LobbyTalk1), ENG_FIELD(LobbyTalk2), ENG_FIELD(LobbyTalk3),
                  ENG_FIELD(LobbySound1), ENG_FIELD(LobbySound2), ENG_FIELD(LobbySound3), ENG_FIELD(RoleIntroduce),
                  ENG_FIELD(RoleIntroduceSound))

namespace {
StaticTable<RoleDateStaticData>& RoleDateTable() {
    // ID is an int while lookups come in as text, so the key is built here: ID 7 is stored under
    // "7". The duplicate check in InitStaticData must build its key the same way.
    static StaticTable<RoleDateStaticData> table(std::string(RoleDateStaticData::TableName),
                                                 [](const RoleDateStaticData& row) { return std::to_string(row.ID); });
    return table;
}
} // namespace

void RoleDateStaticData::InitStaticData(std::string_view text, bool force) {
    if (!RoleDateTable().Empty() && !force) return;
    Clear();
    // The check before Add is what keeps the first of two rows with the same ID.
    for (auto& row : TableRowReader::Read<RoleDateStaticData>(text))
        if (!RoleDateTable().Contains(std::to_string(row->ID))) RoleDateTable().Add(std::move(row));
}

void RoleDateStaticData::Clear() {
    RoleDateTable().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kRoleDateStaticDataEndsWithTheRun = RunState::AtNewRun(nullptr, &RoleDateStaticData::Clear);
} // namespace

std::shared_ptr<RoleDateStaticData> RoleDateStaticData::GetStaticData(std::string_view roleId) {
    return RoleDateTable().Get(roleId);
}

std::vector<std::string> RoleDateStaticData::LikeItenList() const {
    // The text is split again on each call and nothing is cached, so a caller that loops should
    // hold on to the result.
    return DataTable::SplitList(DateItem);
}

RoleDateStaticData::TalkSound RoleDateStaticData::TalkAndSound(bool isLike) const {
    // A liked gift returns before the draw, so it does not advance the shared random generator.
    if (isLike) return {Talk1, Sound1};
    if (MathHelper::RandomInt(2, 3, true) == 2) return {Talk2, Sound2};
    return {Talk3, Sound3};
}

RoleDateStaticData::TalkSound RoleDateStaticData::LobbyTalkAndSound() const {
    switch (MathHelper::RandomInt(1, 3, true)) {
    case 1:
        return {LobbyTalk1, LobbySound1};
    case 2:
        return {LobbyTalk2, LobbySound2};
    // This covers a draw of 3 and also gives every path a return value.
    default:
        return {LobbyTalk3, LobbySound3};
    }
}

ENG_RECORD_DEFINE(RoleUpgradeLog, ENG_FIELD(RoleID), ENG_FIELD(AddExp), ENG_FIELD(RoleClass), ENG_FIELD(RoleLevel))
ENG_RECORD_DEFINE(RoleDateUpgradeLog, ENG_FIELD(RoleID), ENG_FIELD(AddDateExp), ENG_FIELD(RoleDateLevel))

} // namespace Game
