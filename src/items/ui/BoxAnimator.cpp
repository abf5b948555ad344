/*
 * Puts the three given pictures on the closed box, open box and lid images, skipping any image not
 * bound.
 */
#include "items/ui/BoxAnimator.h"

namespace Game {

void BoxAnimator::SetBoxImage(const std::string& closed, const std::string& open, const std::string& lid) {
    if (Box) Box->sprite = closed;
    if (Box_open) Box_open->sprite = open;
    if (Box_close) Box_close->sprite = lid;
}

ENG_RECORD_DEFINE(BoxAnimator, ENG_FIELD(Box), ENG_FIELD(Box_open), ENG_FIELD(Box_close))

} // namespace Game
