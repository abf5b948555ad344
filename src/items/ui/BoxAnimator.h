#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"

namespace Game {

// The pictures of an opening treasure box: the closed box, the open box and its lid.
class BoxAnimator final : public eng::Component {
public:
    eng::Ref<eng::ui::Image> Box;
    eng::Ref<eng::ui::Image> Box_open;
    eng::Ref<eng::ui::Image> Box_close;

    std::string_view TypeName() const override { return "BoxAnimator"; }
    bool WantsUpdate() const override { return false; }

    void SetBoxImage(const std::string& closed, const std::string& open, const std::string& lid);
};
ENG_RECORD_DECLARE(BoxAnimator)
ENG_REGISTER_COMPONENT(BoxAnimator)

} // namespace Game
