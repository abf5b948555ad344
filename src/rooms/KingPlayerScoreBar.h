#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Game {

// One bar of the room battle overlay: the member's name, its share (0 to 1) and the king marker.
class KingPlayerScoreBar final : public eng::Component {
public:
    static constexpr bool BindsByPath = true;

#define GC_KING_PLAYER_SCORE_BAR_FIELDS(F)                                                                             \
    F(eng::Ref<eng::ui::Text>, Name)                                                                                   \
    F(eng::Ref<eng::ui::Slider>, Slider)                                                                               \
    F(eng::Ref<eng::GameObject>, TipObject)
    ENG_DECLARE_FIELDS(GC_KING_PLAYER_SCORE_BAR_FIELDS)

    // Shows a bar: the name text, the value and the marker (absent parts are skipped).
    void Set(const std::string& inName, float inValue, bool inMarked);
    float Value() const {
        return Slider ? Slider->value() : 0.0f;
    }
    bool IsMarked() const {
        return TipObject && TipObject->activeSelf();
    }

    std::string_view TypeName() const override {
        return "KingPlayerScoreBar";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;
};
ENG_RECORD_DECLARE(KingPlayerScoreBar)
ENG_REGISTER_COMPONENT(KingPlayerScoreBar)

} // namespace Game
