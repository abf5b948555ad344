/*
 * Declares a component that holds eight widget references and records them for reflection, while
 * its SetData ignores the id it is given.
 */
#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

// The role encyclopedia's page: its widgets are declared, but nothing fills them and nothing opens the page yet.
class RoleEncyclopediaUIPanel final : public eng::Component {
public:
    eng::Ref<eng::ui::Image> ElementIcon;
    eng::Ref<eng::ui::Text> NameText;
    eng::Ref<eng::GameObject> IconStarControl;
    eng::Ref<eng::ui::Text> LevelText;
    eng::Ref<eng::ui::Text> AttackValueText;
    eng::Ref<eng::ui::Text> CharacterDescription;
    eng::Ref<eng::GameObject> ExclusiveEquips;
    eng::Ref<eng::GameObject> Fates;

    std::string_view TypeName() const override { return "RoleEncyclopediaUIPanel"; }
    // The component has no per-frame work, so it declines updates.
    bool WantsUpdate() const override { return false; }

    // Fills nothing.
    void SetData(const std::string& /*inRoleID*/) {}
};
// The record lists the references one by one, apart from their declarations in the class. A
// reference added to the class needs its own entry here to become part of the record, and a
// renamed one has to change in both places.
ENG_RECORD(RoleEncyclopediaUIPanel, ENG_FIELD(ElementIcon), ENG_FIELD(NameText), ENG_FIELD(IconStarControl),
           ENG_FIELD(LevelText), ENG_FIELD(AttackValueText), ENG_FIELD(CharacterDescription),
           ENG_FIELD(ExclusiveEquips), ENG_FIELD(Fates))
ENG_REGISTER_HEADER_COMPONENT(RoleEncyclopediaUIPanel)

} // namespace Game
