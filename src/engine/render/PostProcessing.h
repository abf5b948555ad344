#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"

namespace eng {

// The switches and values of a camera's screen effects, as state (nothing is drawn).
struct PostProcessingProfile {
    struct Bloom {
        bool enabled = false;
        float intensity = 0;
        float threshold = 1;
    } bloom;
    struct ColorGrading {
        bool enabled = false;
    } colorGrading;
    struct ChromaticAberration {
        bool enabled = false;
        float intensity = 0;
    } chromaticAberration;
};

// The screen effects of the camera on its object. A profile may be shared by several cameras (an asset); a
// holder that changes it alone gives the component a copy of its own.
class PostProcessingBehaviour : public Component {
public:
    std::shared_ptr<PostProcessingProfile> profile = std::make_shared<PostProcessingProfile>();

    std::string_view TypeName() const override { return "PostProcessingBehaviour"; }
    bool WantsUpdate() const override { return false; }
};

} // namespace eng
