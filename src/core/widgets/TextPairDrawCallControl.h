#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace Game {

// On a batched text's object: the copy (PairText) and PairObject show while this object is enabled and
// ReverseObject while it is not, so a copy in the text layer comes and goes with its source. Missing parts are
// skipped.
class TextPairDrawCallControl final : public eng::Component {
public:
    eng::Ref<eng::ui::Text> PairText;
    eng::Ref<eng::GameObject> PairObject;
    eng::Ref<eng::GameObject> ReverseObject;

    std::string_view TypeName() const override { return "TextPairDrawCallControl"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(bool shown);
};
ENG_RECORD_DECLARE(TextPairDrawCallControl)
ENG_REGISTER_COMPONENT(TextPairDrawCallControl)

} // namespace Game
