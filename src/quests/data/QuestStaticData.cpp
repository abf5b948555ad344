/*
 * Holds the quest table in one shared instance and answers queries on it. InitStaticData fills it;
 * lookups by id go straight to the table, while the list queries scan it through RowsWhere with
 * their own test. CheckVersion, the kind lists and the pre-task lookup supply the rules behind
 * these queries and behind progress inheritance.
 */
#include "quests/data/QuestStaticData.h"

#include <algorithm>
#include <array>
#include <optional>

#include "content/LocalizationText.h"
#include "content/StaticTable.h"
#include "core/BaseBitData.h"
#include "core/NumberText.h"

namespace Game {

ENG_RECORD_DEFINE(QuestStaticData, ENG_FIELD(ID), ENG_FIELD(MainType), ENG_FIELD(TypeString), ENG_FIELD(SortValue),
                  ENG_FIELD(Type), ENG_FIELD(Value), ENG_FIELD(Value2), ENG_FIELD(GuideCondition_Stage),
                  ENG_FIELD(Condition), ENG_FIELD(PreTasks), ENG_FIELD(Title), ENG_FIELD(Info), ENG_FIELD(Days),
                  ENG_FIELD(Icon), ENG_FIELD(Drop), ENG_FIELD(VersionControl))

namespace {

// Built on first use, so no static initialisation order matters.
StaticTable<QuestStaticData, int>& Rows() {
    static StaticTable<QuestStaticData, int> rows("StaticData/Quest");
    return rows;
}

// The result is a new list in table order, but its rows are the table's own objects, so a change
// to one would show everywhere.
template <class Keep> std::vector<std::shared_ptr<QuestStaticData>> RowsWhere(Keep keep) {
    std::vector<std::shared_ptr<QuestStaticData>> out;
    for (const auto& row : Rows().Rows())
        if (keep(*row)) out.push_back(row);
    return out;
}

// No kind is in both lists; one in neither is counted, so reports add to it. Membership is found
// by linear search, so order is free.
constexpr std::array kClientComputedKinds = {8,  17, 18, 19, 20, 23, 24, 25, 26, 27,  28,  30, 31, 42,
                                             43, 44, 45, 52, 57, 58, 59, 64, 68, 69,  71,  75, 76, 77,
                                             78, 79, 80, 81, 82, 84, 85, 94, 96, 103, 104, 105};
constexpr std::array kSetKinds = {39, 40, 41, 46, 56, 62, 63, 91, 93};
constexpr int kDamageRateKind = 46;

} // namespace

bool QuestStaticData::IsClientComputedKind(int kind) {
    return std::find(kClientComputedKinds.begin(), kClientComputedKinds.end(), kind) != kClientComputedKinds.end();
}

bool QuestStaticData::IsSetKind(int kind) {
    return std::find(kSetKinds.begin(), kSetKinds.end(), kind) != kSetKinds.end();
}

bool QuestStaticData::CheckVersion(std::string_view versionInfo) const {
    // Read on every call: the rows are shared read-only with other threads (the development server's among them).
    std::optional<BaseBitData> bits;
    // For "3--7" the parts are "3", "" and "7": the empty one is skipped, and bits 3 and 7 must
    // both be set.
    std::string_view rest = VersionControl;
    while (true) {
        const auto dash = rest.find('-');
        const std::string_view part = rest.substr(0, dash);
        if (!part.empty()) {
            const auto id = NumberText::TryParseInt(part);
            if (!id) return false;
            // Decoded at the first integer part, and once per call, so an empty VersionControl
            // costs no decoding.
            if (!bits) bits.emplace(versionInfo);
            if (!bits->IsContainIndex(*id)) return false;
        }
        if (dash == std::string_view::npos) return true;
        rest.remove_prefix(dash + 1);
    }
}

std::shared_ptr<QuestStaticData> QuestStaticData::GetPreTaskStaticData() const {
    return GetQuestStaticData(PreTasks);
}

std::string QuestStaticData::TitleName() const {
    return LocalizationText::Get(Title);
}

bool QuestStaticData::IsNeedInheritPreTask() const {
    // A kind 12 quest with Days 0 inherits from a kind 12 pre-task, not from a kind 13 one. Kind
    // 46 is refused by name since it is also a set kind and would pass otherwise.
    if (IsClientComputedKind(Type) || Days >= 1 || Type == kDamageRateKind) return false;
    const auto pre = GetPreTaskStaticData();
    return pre && pre->Type == Type;
}

void QuestStaticData::InitStaticData(std::string_view text, bool force) {
    Rows().Fill(text, force);
}

std::shared_ptr<QuestStaticData> QuestStaticData::GetQuestStaticData(int id) {
    return Rows().Find(id);
}

const std::vector<std::shared_ptr<QuestStaticData>>& QuestStaticData::StaticDataMap() {
    return Rows().Rows();
}

std::vector<std::shared_ptr<QuestStaticData>> QuestStaticData::GetAllQuests(std::string_view versionInfo) {
    return RowsWhere([&](const QuestStaticData& row) { return row.CheckVersion(versionInfo); });
}

std::vector<std::shared_ptr<QuestStaticData>> QuestStaticData::GetAllActivityQuest() {
    return RowsWhere([](const QuestStaticData& row) { return row.MainType == MainQuestType::Activity; });
}

std::vector<std::shared_ptr<QuestStaticData>> QuestStaticData::GetAllCarnivalQuest(std::string_view version) {
    return RowsWhere([&](const QuestStaticData& row) {
        // Compared as plain text: CheckVersion would read it as switch ids instead.
        return row.MainType == MainQuestType::Carnival && row.VersionControl == version;
    });
}

std::vector<std::shared_ptr<QuestStaticData>> QuestStaticData::GetAllQuestsByType(int kind) {
    return RowsWhere([&](const QuestStaticData& row) { return row.Type == kind; });
}

std::vector<std::shared_ptr<QuestStaticData>> QuestStaticData::GetAllNewAccountQuests() {
    return RowsWhere([](const QuestStaticData& row) {
        return row.MainType == MainQuestType::NewAccount || row.MainType == MainQuestType::NewAccountAdvance;
    });
}

int QuestStaticData::GetAllAchievementCount(std::string_view versionInfo) {
    // Days must be exactly 0 here, while IsNeedInheritPreTask tests for 1 and above.
    const auto rows =
        RowsWhere([&](const QuestStaticData& row) { return row.Days == 0 && row.CheckVersion(versionInfo); });
    return static_cast<int>(rows.size());
}

} // namespace Game
