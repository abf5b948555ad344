#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game {

// Sizes a frame around a text each frame: the frame is the text's preferred size (or, for a wrapping text, its
// rectangle's width) plus FrameSize on each axis. With ResetTextAnchors the text's own rectangle first takes
// its preferred size.
class UITextSizeFitter final : public eng::Component {
public:
    eng::Ref<eng::ui::RectTransform> SizeTransform;
    eng::Ref<eng::ui::Text> TargetText;
    float FrameSize = 0;
    bool ResetTextAnchors = true;
    bool ResetHorizontal = true;

    std::string_view TypeName() const override { return "UITextSizeFitter"; }
    void Update() override;
    // One fitting step (what Update does).
    void Fit();
};
ENG_RECORD_DECLARE(UITextSizeFitter)
ENG_REGISTER_COMPONENT(UITextSizeFitter)

} // namespace Game
