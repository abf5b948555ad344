/*
 * Looks a colour up by index, testing for a negative one before the cast to unsigned would turn it
 * into a huge number.
 */
#include "core/widgets/CustomColor.h"

namespace Game {

eng::Color CustomColor::At(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= ColorList.size()) return eng::Color::white;
    return ColorList[static_cast<std::size_t>(index)];
}

ENG_RECORD_DEFINE(CustomColor, ENG_FIELD(ColorList))

} // namespace Game
