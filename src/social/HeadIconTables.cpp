#include "content/StaticTable.h"
#include "core/RunState.h"
#include "social/data/HeadFrameStaticData.h"
#include "social/data/HeadPicStaticData.h"

namespace Game {

namespace {

// Both tables list every row in table order; a repeated id is found as its later row.
StaticTable<HeadPicStaticData>& HeadPics() {
    static StaticTable<HeadPicStaticData> table{std::string(HeadPicStaticData::TableName), RepeatedKey::Append};
    return table;
}

// The first row of the first read; kept across forced reads.
std::shared_ptr<HeadPicStaticData>& DefaultHeadPic() {
    static std::shared_ptr<HeadPicStaticData> row;
    return row;
}

StaticTable<HeadFrameStaticData>& HeadFrames() {
    static StaticTable<HeadFrameStaticData> table{std::string(HeadFrameStaticData::TableName), RepeatedKey::Append};
    return table;
}

} // namespace

void HeadPicStaticData::InitStaticData(std::string_view text, bool force) {
    HeadPics().Fill(text, force, [](const std::shared_ptr<HeadPicStaticData>& row) {
        if (!DefaultHeadPic()) DefaultHeadPic() = row;
    });
}

void HeadPicStaticData::Clear() {
    HeadPics().Clear();
    DefaultHeadPic().reset();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kHeadPicStaticDataEndsWithTheRun = RunState::AtNewRun(nullptr, &HeadPicStaticData::Clear);
} // namespace

std::shared_ptr<HeadPicStaticData> HeadPicStaticData::GetStaticData(std::string_view id) {
    if (auto row = HeadPics().Find(id)) return row;
    return DefaultHeadPic();
}

const std::vector<std::shared_ptr<HeadPicStaticData>>& HeadPicStaticData::AllDatas() {
    return HeadPics().Rows();
}

void HeadFrameStaticData::InitStaticData(std::string_view text, bool force) {
    HeadFrames().Fill(text, force);
}

void HeadFrameStaticData::Clear() {
    HeadFrames().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kHeadFrameStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &HeadFrameStaticData::Clear);
} // namespace

std::shared_ptr<HeadFrameStaticData> HeadFrameStaticData::GetStaticData(std::string_view id) {
    return HeadFrames().Find(id.empty() ? std::string_view("1") : id);
}

std::shared_ptr<HeadFrameStaticData> HeadFrameStaticData::GetStaticDataByAchievementCount(int count) {
    std::shared_ptr<HeadFrameStaticData> earned;
    for (const auto& row : HeadFrames().Rows()) {
        if (row->AchievementCount > count) break;
        earned = row;
    }
    return earned;
}

std::shared_ptr<HeadFrameStaticData> HeadFrameStaticData::GetNextLvStaticData() const {
    const auto& rows = HeadFrames().Rows();
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i].get() == this) return rows[i + 1];
    return nullptr;
}

} // namespace Game
