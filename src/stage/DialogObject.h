#pragma once

#include <string_view>

#include "engine/assets/BindByPath.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace Game {

// The parts of a story dialog frame (the templates under "UI/Show/HCG/"): the speaker, the line and the advance
// marker, which a frame may lack.
class DialogObject final : public eng::Component {
public:
    eng::Ref<eng::ui::Text> Speaker;
    eng::Ref<eng::ui::Text> Dialog;
    eng::Ref<eng::GameObject> NextButton;

    std::string_view TypeName() const override { return "DialogObject"; }
    bool WantsUpdate() const override { return false; }
    // Parts the template leaves unset are its objects named as the fields.
    void Awake() override { eng::BindByPath(*this); }
};
ENG_RECORD(DialogObject, ENG_FIELD(Speaker), ENG_FIELD(Dialog), ENG_FIELD(NextButton))
ENG_REGISTER_HEADER_COMPONENT(DialogObject)

} // namespace Game
