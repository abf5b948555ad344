#pragma once

#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"
#include "progression/ui/hub/GetSourceItem.h"

namespace Game {

class ItemStaticData;

// The item-source panel: one row per stage that drops the item, in the order of the scene table, each leading
// to its stage. A screen that wants it shows its template and calls SetData; it rebuilds every row each time.
class GetSourceUI final : public Panel<GetSourceUI> {
public:
    static constexpr const char* UIName = "UI/Item/NewEquip/GetSourceUI";
    static constexpr const char* Name = UIName;

    // The parent of the rows; the row template lies outside it, hidden.
#define GC_GET_SOURCE_UI_FIELDS(F)                                                                                     \
    F(eng::Ref<eng::GameObject>, ItemAnchor)                                                                           \
    F(eng::Ref<Game::GetSourceItem>, GetSourceItemPrefab)                                                              \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_GET_SOURCE_UI_FIELDS)
    std::vector<eng::Ref<Game::GetSourceItem>> _Items;
    std::shared_ptr<ItemStaticData> _ItemStaticData;

    void SetData(std::shared_ptr<ItemStaticData> inItemStaticData);
    // Empties the panel: no rows, no children under the anchor.
    void Init();
    // Destroys the children of the object, the last one first.
    static void RemoveAllChild(eng::GameObject* inParent);
    // The lobby's Back.
    void OnClose();

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(GetSourceUI)
ENG_REGISTER_COMPONENT(GetSourceUI)

} // namespace Game
