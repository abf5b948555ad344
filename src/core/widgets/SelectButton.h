#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/widgets/SelectButtonData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

// One button of a segmented button bar: shows its entry's name, wears the background and selected pictures
// the bar gives it, and on a click tells the bar first and then runs the entry's own action.
class SelectButton : public eng::Component {
public:
    using ChangeAction = std::function<void(const SelectButtonData&)>;

    SelectButtonData _Data;
    eng::Ref<eng::ui::Text> NameText;
    eng::Ref<eng::ui::Image> BgImage;
    // The selected look, shown only while selected.
    eng::Ref<eng::ui::Image> SelectImage;
    ChangeAction onChangeAction;

    std::string_view TypeName() const override { return "SelectButton"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

    // Takes the entry, its pictures and the bar's callback; shows the name, hides the selected look and names the
    // object after the key ("0" for an empty key).
    void SetData(SelectButtonData inData, const std::string& inBgSprite, const std::string& inSelectSprite,
                 ChangeAction inCallback);
    void OnClick();

    const std::string& Key() const { return _Data.Key; }
    bool IsSelect() const;
    void SetIsSelect(bool value);
};
ENG_RECORD_DECLARE(SelectButton)
ENG_REGISTER_COMPONENT(SelectButton)

} // namespace Game
