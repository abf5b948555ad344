#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ItemData;
class RoleData;

// The equipment page of the role screen. The least form the role screen hosts: its name, the role and mode it is
// given, its callbacks and the selected slot; the slots, the item grid and the info panels land with it.
class EquipmentPanel final : public Panel<EquipmentPanel> {
public:
    static constexpr const char* Name = "UI/TeamSet/EquipSetUIControl";
    enum class eOperatorMode { Normal = 1 };

    // Told when the player switches roles on the page.
    std::function<void(std::shared_ptr<RoleData>)> onChangeRole;
    // Told when an item is put on (true) or taken off (false).
    std::function<void(std::shared_ptr<ItemData>, bool)> onEquipChange;
    // The selected slot; "" for none.
    std::string NowSelectPart;
    std::string _RoleID;
    eOperatorMode _OperatorMode = eOperatorMode::Normal;
    int SetActionCount = 0;

    // Shows the role of that static id in the mode.
    void SetData(const std::string& inRoleID, eOperatorMode inMode) {
        _RoleID = inRoleID;
        _OperatorMode = inMode;
    }
    // Sets up the page's buttons.
    void SetAction() { ++SetActionCount; }
};
ENG_RECORD(EquipmentPanel)
ENG_REGISTER_COMPONENT(EquipmentPanel)

} // namespace Game
