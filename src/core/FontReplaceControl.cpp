/*
 * Fills in the font of labels that lack one, in a single pass at the first enable.
 */
#include "core/FontReplaceControl.h"

#include <string>

#include "core/ui/UiAssetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Game {

std::string FontReplaceControl::DefaultFontName() {
    return UiAssetLoader::DefaultFontName();
}

void FontReplaceControl::OnEnable() {
    if (replaced_) {
        return;
    }
    replaced_ = true;
    std::string name;
    for (eng::ui::Text* label : gameObject().GetComponentsInChildren<eng::ui::Text>(true)) {
        if (!label->HasFont()) {
            // The default name is looked up at the first label without a font and then reused for
            // the rest.
            if (name.empty()) {
                name = DefaultFontName();
            }
            label->font = name;
        }
    }
}

} // namespace Game
