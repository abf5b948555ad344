/*
 * Leaves the tag removal to the engine's text control.
 */
#include "social/ui/widgets/PlayerText.h"

#include "engine/ui/Text.h"

namespace Game {

std::string PlayerText(std::string_view text) {
    return eng::ui::Text::StripRichText(text);
}

} // namespace Game
