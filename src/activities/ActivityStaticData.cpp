/*
 * Holds the activity table, filled from text, and answers questions about its rows by id, type and
 * time. Lookups go through the one table behind Map, so they follow a refill or a Clear.
 * MergeServerActivity lays the server's schedule over rows already loaded, so it has an effect
 * only after InitStaticData has filled the table. IsInTime and IsTimeOut read the TimeHelper clock
 * unless the caller passes a time.
 */
#include "activities/ActivityStaticData.h"

#include <algorithm>
#include <charconv>

#include "content/LocalizationText.h"
#include "content/StaticTable.h"
#include "core/RunState.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"

namespace Game {

StaticTable<ActivityStaticData>& ActivityStaticData::Map() {
    // Built on the first call, so code that runs during static initialization can reach the table
    // whatever the order of the source files.
    static StaticTable<ActivityStaticData> table{std::string(TableName)};
    return table;
}

void ActivityStaticData::InitStaticData(std::string_view text, bool force) {
    Map().Fill(text, force);
}

void ActivityStaticData::Clear() {
    Map().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kActivityStaticDataEndsWithTheRun = RunState::AtNewRun(nullptr, &ActivityStaticData::Clear);
} // namespace

std::shared_ptr<ActivityStaticData> ActivityStaticData::GetStaticData(std::string_view id) {
    return Map().Get(id);
}

const std::vector<std::shared_ptr<ActivityStaticData>>& ActivityStaticData::StaticDataList() {
    return Map().Rows();
}

std::shared_ptr<ActivityStaticData> ActivityStaticData::UnlimitedTowerActivityStaticData() {
    std::shared_ptr<ActivityStaticData> last;
    for (const auto& row : Map().Rows())
        if (row->Type == UnlimitedTowerType) last = row;
    return last;
}

std::vector<std::shared_ptr<ActivityStaticData>>
ActivityStaticData::GetStaticDatasByType(std::string_view inType, std::string_view inVersionInfo) {
    std::vector<std::shared_ptr<ActivityStaticData>> rows;
    for (const auto& row : Map().Rows()) {
        if (row->Type != inType) continue;
        std::vector<std::string> switches;
        // Splits at '-': "A-B" gives A and B, and "A" alone ends at the break. A trailing '-' adds
        // no piece, but a doubled one adds an empty switch name. An empty VersionControl leaves
        // the list empty.
        for (std::string_view rest = row->VersionControl; !rest.empty();) {
            const auto cut = rest.find('-');
            switches.emplace_back(rest.substr(0, cut));
            if (cut == std::string_view::npos) break;
            rest.remove_prefix(cut + 1);
        }
        if (VersionControlManager::IsVersionActive(inVersionInfo, std::span<const std::string>(switches)))
            rows.push_back(row);
    }
    return rows;
}

std::string ActivityStaticData::NameText() const {
    return LocalizationText::Get(Name);
}

namespace {

// The '-'-separated pieces of the text that read as whole integers, in order; the others are dropped.
std::vector<int> IntegerPieces(std::string_view rest) {
    std::vector<int> values;
    while (!rest.empty()) {
        const auto cut = rest.find('-');
        const std::string_view piece = rest.substr(0, cut);
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece must be used up and fit an int: "10-5x-20" gives 10 and 20, because
        // parsing the middle piece stops at the x. A minus sign is taken as a separator, so no
        // value is negative.
        if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size()) values.push_back(value);
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return values;
}

} // namespace

std::vector<int> ActivityStaticData::GetDayOfWeeks() const {
    return IntegerPieces(Weeks);
}

std::vector<int> ActivityStaticData::ResetGoldCosts() const {
    return IntegerPieces(ResetCosts);
}

bool ActivityStaticData::IsInTime() const {
    return IsInTime(TimeHelper::NowTime());
}

bool ActivityStaticData::IsInTime(eng::DateTime now) const {
    const std::vector<int> days = GetDayOfWeeks();
    // With Weeks "1-3" the row is open on days 1 and 3. Text without a single readable number
    // leaves the list empty and so counts as open every day.
    return days.empty() || std::find(days.begin(), days.end(), now.DayOfWeek()) != days.end();
}

bool ActivityStaticData::IsInWindow(eng::DateTime now) const {
    // The end itself is outside the window: at exactly EndTime this is false.
    return EndTime == eng::DateTime{} || now < EndTime;
}

bool ActivityStaticData::IsTimeOut() const {
    return IsTimeOut(TimeHelper::NowTime());
}

bool ActivityStaticData::IsTimeOut(eng::DateTime now) const {
    // An empty or unreadable end time reads as the default date: no end.
    return StoreEndTime != eng::DateTime{} && StoreEndTime <= now;
}

void ActivityStaticData::MergeServerActivity(const std::vector<std::shared_ptr<ActivityStaticData>>& rows) {
    for (const auto& server : rows) {
        if (!server) continue;
        auto row = Map().Find(server->ID);
        if (!row) continue;
        // These three are overwritten even when the server's value is a default, so a missing end
        // time removes the row's own. Weeks differs: an empty one keeps the weekdays the table
        // came with.
        row->Count = server->Count;
        row->EndTime = server->EndTime;
        row->StoreEndTime = server->StoreEndTime;
        if (!server->Weeks.empty()) row->Weeks = server->Weeks;
    }
}

ENG_RECORD_DEFINE(ActivityStaticData, ENG_FIELD(ID), ENG_FIELD(Name), ENG_FIELD(Type), ENG_FIELD(Count),
                  ENG_FIELD(EndTime), ENG_FIELD(StoreEndTime), ENG_FIELD(Weeks), ENG_FIELD(CanPVE), ENG_FIELD(PreScene),
                  ENG_FIELD(StageEntrance), ENG_FIELD(Group), ENG_FIELD(ResetCosts), ENG_FIELD(VersionControl))

} // namespace Game
