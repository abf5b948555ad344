/*
 * Writes one star condition into its row, passing over any reference that is not set.
 */
#include "progression/map/StarConditionControl.h"

#include "items/ItemIconControl.h"

namespace Game {

void StarConditionControl::SetCondition(const std::string& inCondition, const std::string& inProgress, bool isFinished,
                                        bool isShowStar, const std::string& inIcon, int inCount) {
    if (ConditionText) ConditionText->text = inCondition;
    if (ProgressText) ProgressText->text = inProgress;
    if (FinishObj) FinishObj->SetActive(isFinished);
    if (StarObj) StarObj->SetActive(isShowStar);
    // An empty icon name leaves the image as it was, while the count below is written on each
    // call, 0 included.
    if (RewardIcon && !inIcon.empty()) ItemIconControl::GetIconSrpite(inIcon, RewardIcon.Get());
    if (RewardCount) RewardCount->text = std::to_string(inCount);
}

} // namespace Game
