#pragma once

#include <vector>

#include "core/client/LanguageSpriteSetting.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"

namespace Game {

// Shows the picture of the interface language on an image: the first entry of Settings for the current language
// sets the image's sprite; without a matching entry, or before an image is known, the picture stays as it is.
// When enabled (first and every later time) it finds its image, when unset, on the same object and applies the
// language. Main thread only.
class UIImageLocalization : public eng::Component {
public:
    eng::Ref<eng::ui::Image> TargetImage;
    std::vector<LanguageSpriteSetting> Settings;

    std::string_view TypeName() const override { return "UIImageLocalization"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;

    void ChangeLanguage();

    // ChangeLanguage on every active, enabled UIImageLocalization under root.
    static void ChangeLanguageUnder(eng::GameObject& root);
};

ENG_RECORD_DECLARE(UIImageLocalization)
ENG_REGISTER_COMPONENT(UIImageLocalization)

} // namespace Game
