#pragma once

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"

namespace Game {

// A row of star images: the first inMaxStar are shown, lit up to inNowStar, the rest hidden.
class IconStarControl final : public eng::Component {
public:
    std::vector<eng::Ref<eng::ui::Image>> DisableStarList;

    std::string_view TypeName() const override { return "IconStarControl"; }
    bool WantsUpdate() const override { return false; }

    // Images at inMaxStar and beyond are hidden; each one before is shown with the lit star picture (build
    // settings' Stars) when its position is below inNowStar, else the unlit one, as its override picture.
    void SetData(int inNowStar, int inMaxStar);
};
ENG_RECORD_DECLARE(IconStarControl)
ENG_REGISTER_COMPONENT(IconStarControl)

} // namespace Game
