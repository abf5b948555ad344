#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/widgets/SelectButton.h"
#include "core/widgets/SelectButtonData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A segmented button bar: one button per entry, copied from a hidden template beside it. The first button wears
// the start pictures, the last the end pictures and the others the centre ones; a click selects every button of
// the clicked key and runs the entry's action. Buttons are only hidden and reused, never destroyed.
class SelectButtonGroup : public eng::Component {
public:
    std::string StartSprite;
    std::string StartSelectSprite;
    std::string CenterSprite;
    std::string CenterSelectSprite;
    std::string EndSprite;
    std::string EndSelectSprite;
    // The button template, kept hidden; its parent is the bar.
    eng::Ref<SelectButton> SelectButtonPrefab;
    std::vector<eng::Ref<SelectButton>> ButtonList;
    std::vector<eng::Ref<SelectButton>> CacheList;

    std::string_view TypeName() const override { return "SelectButtonGroup"; }
    bool WantsUpdate() const override { return false; }

    // Rebuilds the bar and shows the first button selected, running no action.
    void SetList(const std::vector<SelectButtonData>& inList);
    // Selects every button whose key is the entry's key and deselects the others.
    void ChangeSelect(const SelectButtonData& inData);
    // A hidden button from the cache, or a new copy of the template; null without a template.
    SelectButton* GetSelectButtonCache();
};
ENG_RECORD_DECLARE(SelectButtonGroup)
ENG_REGISTER_COMPONENT(SelectButtonGroup)

} // namespace Game
