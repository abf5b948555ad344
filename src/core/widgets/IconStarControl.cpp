/*
 * Sets the whole row anew from two counts on each call, showing as well as hiding, so nothing of
 * an earlier call lingers.
 */
#include "core/widgets/IconStarControl.h"

#include "core/MiscSetting.h"
#include "engine/core/GameObject.h"

namespace Game {

void IconStarControl::SetData(int inNowStar, int inMaxStar) {
    const MiscSetting& settings = MiscSetting::Instance();
    for (std::size_t i = 0; i < DisableStarList.size(); ++i) {
        eng::ui::Image* star = DisableStarList[i].Get();
        if (!star) continue;
        const int position = static_cast<int>(i);
        // With inNowStar 2 and inMaxStar 3 in a row of 5, positions 0 and 1 are lit, 2 is unlit, 3
        // and 4 are hidden.
        if (position >= inMaxStar) {
            star->gameObject().SetActive(false);
            continue;
        }
        star->gameObject().SetActive(true);
        star->overrideSprite = settings.GetStarIcon(position < inNowStar);
    }
}

ENG_RECORD_DEFINE(IconStarControl, ENG_FIELD(DisableStarList))

} // namespace Game
