/*
 * Fills one condition row in two stages: texts, tint and finish mark are set at once, while the
 * reward icon and count wait for the sprite to load.
 */
#include "progression/ui/widgets/StarConditionControl.h"

#include "content/FileSystem.h"
#include "content/SpriteAsset.h"

namespace Game {

void StarConditionControl::SetCondition(const std::string& inCondition, const std::string& inProgress, bool IsFinish,
                                        bool IsShowStar, const std::string& IconFullName, int theRewardCount) {
    _IsShowStar = IsShowStar;
    _IsFinish = IsFinish;
    const eng::Color color = IsFinish ? FinishColor : NoFinishColor;
    if (ConditionText) {
        ConditionText->text = inCondition;
        ConditionText->color = color;
    }
    if (ProgressText) {
        ProgressText->text = inProgress;
        ProgressText->color = color;
    }
    // With stars hidden the mark stays off even when the condition is met.
    if (FinishIcon) FinishIcon->gameObject().SetActive(IsShowStar && IsFinish);
    if (IconFullName.empty() || theRewardCount <= 0) return;
    FileSystem* loader = FileSystem::Instance();
    if (!loader) return;
    // The load can finish after the row is gone, so the lambda keeps a Self() reference and asks
    // it for the row instead of capturing this.
    loader->LoadSpriteAsync(IconFullName, [self = Self(), theRewardCount](std::shared_ptr<const SpriteAsset> sprite) {
        StarConditionControl* row = self.Get();
        if (!row || !sprite) return;
        if (row->RewardIcon) {
            row->RewardIcon->sprite = sprite->name;
            row->RewardIcon->gameObject().SetActive(true);
        }
        if (row->RewardCount) row->RewardCount->text = std::to_string(theRewardCount);
    });
}

ENG_RECORD_DEFINE(StarConditionControl, ENG_LISTED_FIELDS(GC_STAR_CONDITION_CONTROL_FIELDS))

} // namespace Game
