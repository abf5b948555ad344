#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"

namespace Game {

// The gem sockets of an item icon, one image per socket.
class IconHoleControl final : public eng::Component {
public:
    std::vector<eng::Ref<eng::ui::Image>> GemIcons;

    std::string_view TypeName() const override { return "IconHoleControl"; }
    bool WantsUpdate() const override { return false; }

    // Without a list every socket is hidden. Otherwise a socket past the list's end is hidden; an empty entry
    // shows the empty-socket picture (entry 0 of the build settings' IconHoleSpriteList); a gem id shows the
    // picture at its gem row's colour number. A gem id without an item or gem row, or whose colour has no
    // picture, hides its socket (logged).
    void SetData(const std::vector<std::string>* inGemColors);
};
ENG_RECORD_DECLARE(IconHoleControl)
ENG_REGISTER_COMPONENT(IconHoleControl)

} // namespace Game
