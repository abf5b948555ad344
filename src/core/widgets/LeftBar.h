#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/widgets/SelectObj.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace Game {

// A vertical tab bar built from a name list: one SelectObj item per name, made from an item template, with one
// selected item marked. Each frame, with a scroll bar, the arrows show where more items lie.
class LeftBar final : public eng::Component {
public:
    using ItemCallback = std::function<void(SelectObj&)>;
    // Item names in display order, each with the callback its press runs.
    using ShowList = std::vector<std::pair<std::string, ItemCallback>>;

    static constexpr float ItemStep = 100;

    eng::Ref<SelectObj> ObjPrefab;
    eng::Ref<SelectObj> HidePrefab;
    eng::Ref<eng::ui::Scrollbar> Scrollbar;
    eng::Ref<eng::GameObject> UpArrow;
    eng::Ref<eng::GameObject> DownArrow;
    eng::Ref<eng::ui::RectTransform> ListParent;
    std::vector<eng::Ref<SelectObj>> ObjectList;

    std::string_view TypeName() const override { return "LeftBar"; }
    void Update() override;

    // Replaces the items: names in inHideList use HidePrefab (when set). The item named inDefaultSelectName is
    // marked and pressed while the list is built, and ListParent scrolls it to the top; without such an item
    // nothing is selected and the list stays where it is.
    void Show(const ShowList& inShowList, const std::string& inDefaultSelectName,
              const std::vector<std::string>& inHideList = {});
    // Takes the SelectObj items already under the bar as its items.
    void ResetObjectList();
    // Marks the pressed item and unmarks the others.
    void OnObjClick(SelectObj& inItem);
};
ENG_RECORD_DECLARE(LeftBar)
ENG_REGISTER_COMPONENT(LeftBar)

} // namespace Game
