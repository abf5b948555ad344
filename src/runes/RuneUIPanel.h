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

// The rune page of the role screen, as far as the role screen hosts it (its name, the role it is given and its
// role-switch callback) and the rune info panel calls it; the rune slots land with the rune screen itself.
class RuneUIPanel final : public Panel<RuneUIPanel> {
public:
    static constexpr const char* Name = "UI/Runes/RuneUIPanel";

    // Told when the player switches roles on the page.
    std::function<void(std::shared_ptr<RoleData>)> onChangeRole;
    std::string _RoleID;

    // Shows the role of that static id.
    void SetData(const std::string& inRoleID) { _RoleID = inRoleID; }

    void RefreshUI() {}
    void PlayEquipSound() {}
    void OnMosaicEnd() {}
    void PrepareAddExp(const std::shared_ptr<ItemData>& /*item*/) {}
};
ENG_RECORD(RuneUIPanel)
ENG_REGISTER_COMPONENT(RuneUIPanel)

} // namespace Game
