#pragma once

#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A marker that model templates may carry; it holds no data and does nothing.
class PaperDollControl : public eng::Component {
public:
    std::string_view TypeName() const override { return "PaperDollControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(PaperDollControl)
ENG_REGISTER_HEADER_COMPONENT(PaperDollControl)

} // namespace Game
