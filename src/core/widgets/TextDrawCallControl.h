#pragma once

#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game {

// Text batching for lists: Reset copies every active text under FindRoot once into one text layer (TextRoot)
// and then lets each copy take its source's place, size and text while the source is switched off, so the
// texts draw together above the list. A text changed later shows only after the next Reset.
class TextDrawCallControl final : public eng::Component {
public:
    eng::Ref<eng::GameObject> FindRoot;
    eng::Ref<eng::GameObject> TextRoot;
    // Source text to its copy, in copy order.
    std::vector<std::pair<eng::Ref<eng::ui::Text>, eng::Ref<eng::ui::Text>>> OldNewTextMap;
    std::vector<eng::Ref<eng::ui::Text>> NewTextSet;

    std::string_view TypeName() const override { return "TextDrawCallControl"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;

    // Makes the text layer "TextRoot" under this object when it is missing.
    void InitRoot();
    void Reset();

    // Places a rectangle so that its pivot lies on the target's pivot in the canvas, sized like the target.
    static void PlaceAt(eng::ui::RectTransform& moving, const eng::ui::RectTransform& target, bool takeSize);

private:
    bool HasCopy(const eng::ui::Text* source) const;
    bool IsCopy(const eng::ui::Text* text) const;
    bool initialised_ = false;
};
ENG_RECORD_DECLARE(TextDrawCallControl)
ENG_REGISTER_COMPONENT(TextDrawCallControl)

} // namespace Game
