#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemStaticData;

// Where an item (a role or pet fragment) can be obtained: the summon shop first when a summon can give it, then
// every stage whose drops can give it, in scene-table order, once per such drop id. A registered panel on the top
// canvas; each row is an ItemSourceItem. Main thread only.
class ItemSourcePanel final : public Panel<ItemSourcePanel> {
public:
    static constexpr const char* Name = "UI/Item/ItemSourcePanel";

#define GC_ITEM_SOURCE_PANEL_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::ui::Image>, Element)                                                                               \
    F(eng::Ref<eng::ui::Text>, ItemName)                                                                               \
    /* Shown when no source is listed. */                                                                              \
    F(eng::Ref<eng::GameObject>, ActivityOrStore)                                                                      \
    F(eng::Ref<eng::ui::RecyclingList>, ScrollList)                                                                    \
    /* The row cell, copied by the list; kept inactive. */                                                             \
    F(eng::Ref<eng::GameObject>, CellTemplate)                                                                         \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_ITEM_SOURCE_PANEL_FIELDS)

    void OnAwake() override;

    void SetData(const std::shared_ptr<ItemStaticData>& row);
    void DisplayItem(eng::GameObject& cell, int index);
    // One entry per row: a scene id, or empty for the shop.
    const std::vector<std::string>& SceneIDList() const {
        return _SceneIDList;
    }

    // The entries for an item under a switch text (the shop as an empty entry first), as SetData lists them.
    static std::vector<std::string> FindSources(const std::string& itemId, const std::string& switchText);

private:
    std::vector<std::string> _SceneIDList;
    bool fillInstalled_ = false;
};
ENG_RECORD_DECLARE(ItemSourcePanel)
ENG_REGISTER_COMPONENT(ItemSourcePanel)

} // namespace Game
