/*
 * Turns the stored text key into display text through LocalizationText.
 */
#include "challenges/data/KingBuffSetting.h"

#include "content/LocalizationText.h"

namespace Game {

std::string KingBuffSetting::DescriptionText() const {
    return LocalizationText::Get(Description);
}

} // namespace Game
