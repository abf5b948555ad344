#include "core/FontReplaceControl.h"

#include <string>

#include "content/FileSystem.h"
#include "content/FontAsset.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Game {

std::string FontReplaceControl::DefaultFontName() {
    const auto font = FileSystem::Font();
    return font && !font->name.empty() ? font->name : std::string(FileSystem::DefaultFontPath);
}

void FontReplaceControl::OnEnable() {
    if (replaced_) {
        return;
    }
    replaced_ = true;
    std::string name;
    for (eng::ui::Text* label : gameObject().GetComponentsInChildren<eng::ui::Text>(true)) {
        if (!label->HasFont()) {
            if (name.empty()) {
                name = DefaultFontName();
            }
            label->font = name;
        }
    }
}

} // namespace Game
