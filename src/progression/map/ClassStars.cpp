/*
 * Works out star totals and claim states from the static tables and the account's records, keeping
 * no state between calls. A caller sums once with Earned and hands the total to Claimable for each
 * step and to Fill for the bar.
 */
#include "progression/map/ClassStars.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "progression/data/SceneClassStaticData.h"
#include "progression/data/SceneData.h"

namespace Game::ClassStars {

using Type = SceneStaticData::eType;

Type RewardKind(const SceneStaticData& stage) {
    const Type type = stage.Type();
    if (type == Type::Elite || type == Type::SideStoryElite || type == Type::SideStoryNormal) return type;
    return Type::Normal;
}

int Available(const std::string& classId, Type kind, const std::string& versionInfo) {
    return SceneStaticData::GetClassTotalStar(classId, kind, versionInfo);
}

int Earned(const AccountData& account, const std::string& classId, Type kind) {
    int earned = 0;
    for (const auto& record : account.Scenes) {
        if (!record) continue;
        const auto stage = record->StaticData();
        // The stage's own type is compared, not its RewardKind, so Story records add nothing to
        // the Normal total.
        if (stage && stage->ClassID == classId && stage->Type() == kind) earned += record->Star();
    }
    return earned;
}

int StepStars(const SceneClassStarRewardStaticData& row, int step) {
    if (step == 2) return row.Step2_Star;
    if (step == 3) return row.Step3_Star;
    return row.Step1_Star;
}

bool Claimed(const AccountData& account, const std::string& classId, Type kind, int step) {
    const auto record = account.GetClassStarRecord(classId, static_cast<int>(kind));
    // A claimed step is stored as its number in GetRewards; without a record for the chapter and
    // kind, no step counts as claimed.
    return record && std::find(record->GetRewards.begin(), record->GetRewards.end(), step) != record->GetRewards.end();
}

bool Claimable(const AccountData& account, const SceneClassStarRewardStaticData& row, int step, int earned) {
    return !Claimed(account, row.ClassID, row.EType(), step) && earned >= StepStars(row, step);
}

float Fill(int earned, int available) {
    // Keeps the division from a zero divisor; 12 earned of 30 gives 0.4.
    if (available <= 0) return 0.0f;
    return static_cast<float>(earned) / static_cast<float>(available);
}

} // namespace Game::ClassStars
