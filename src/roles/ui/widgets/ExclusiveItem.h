#pragma once

#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// The icon of one exclusive class chain of a role: `Disable` covers it while the player owns no step of the chain,
// `Select` marks it while the role wears a step. Of the owned steps, the last in chain order decides `Select`.
class ExclusiveItem final : public Panel<ExclusiveItem> {
public:
#define GC_EXCLUSIVE_ITEM_FIELDS(F)                                                                                    \
    F(eng::Ref<eng::ui::Image>, Icon)                                                                                  \
    F(eng::Ref<eng::GameObject>, Disable, Select)
    ENG_DECLARE_FIELDS(GC_EXCLUSIVE_ITEM_FIELDS)

    // The chain of the step `itemId` among the role's exclusive steps; nothing when the account owns no such role.
    void SetData(const std::string& roleId, const std::string& itemId);
};
ENG_RECORD_DECLARE(ExclusiveItem)
ENG_REGISTER_COMPONENT(ExclusiveItem)

} // namespace Game
