#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class GemAttrItem;
class ItemData;
class ItemStaticData;
class RoleData;

// The equipment page of the role screen, as far as the role screen hosts it and its equipment info popup calls it
// in gem mode: its name, the role and mode it is given, its callbacks and the selected slot. The slots, the item
// grid and the modes land with the screen itself.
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

    // The popup took the gem of this item row out of the selected piece.
    void OnInfoRemoveGem(const std::shared_ptr<ItemStaticData>& /*inGemItem*/) {}
    // A gem hole row of the popup was tapped.
    void OnInfoGemSelect(GemAttrItem& /*inGemAttrItem*/) {}
};
ENG_RECORD(EquipmentPanel)
ENG_REGISTER_COMPONENT(EquipmentPanel)

} // namespace Game
