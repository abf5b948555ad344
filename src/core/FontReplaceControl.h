#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// When first enabled, gives every label under its object (inactive ones included) that has no font the generic
// asset loader's default font. Labels that already have a font keep it. No fields.
class FontReplaceControl : public eng::Component {
public:
    std::string_view TypeName() const override { return "FontReplaceControl"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;

    // The font name given to labels: the loaded default font's, else its asset path (what labels refer to it
    // by, so a renderer that finds the font later still draws it).
    static std::string DefaultFontName();

private:
    bool replaced_ = false;
};

ENG_REGISTER_COMPONENT(FontReplaceControl)

} // namespace Game
