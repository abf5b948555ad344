#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class EquipsetStaticData;

// One equipment set entry: the set's name, description and icon; a tap calls onClick with the set row.
class EquipSetItem final : public Panel<EquipSetItem> {
public:
#define GC_EQUIP_SET_ITEM_FIELDS(F)                                                                                    \
    F(eng::Ref<eng::ui::Text>, SetName, Info)                                                                          \
    F(eng::Ref<eng::ui::Image>, Icon)                                                                                  \
    F(eng::Ref<eng::ui::Button>, Button)
    ENG_DECLARE_FIELDS(GC_EQUIP_SET_ITEM_FIELDS)
    std::function<void(const std::shared_ptr<EquipsetStaticData>&)> onClick;
    std::shared_ptr<Game::EquipsetStaticData> _EquipsetStaticData;

    void OnAwake() override;
    // Nothing for no row.
    void SetData(const std::shared_ptr<EquipsetStaticData>& row);
    void OnClick();
};
ENG_RECORD_DECLARE(EquipSetItem)
ENG_REGISTER_COMPONENT(EquipSetItem)

} // namespace Game
