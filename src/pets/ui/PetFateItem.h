#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/widgets/IconStarControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

class PetFateStaticData;

// One partner of a fate in the fate list: the partner's pet icon and frame, a mask while the player does not own
// it, and a condition text shown only when it has one.
class PetFateIcon final : public eng::Component {
public:
    eng::Ref<eng::ui::Image> Icon;
    eng::Ref<eng::ui::Image> Frame;
    eng::Ref<eng::GameObject> MaskObject;
    eng::Ref<eng::ui::Text> NeedAwakeText;

    // The icon of the first pet item row (table order) of the pet id; the mask when no such pet is owned.
    void SetData(const std::string& inPetID, const std::string& inCondition);

    std::string_view TypeName() const override { return "PetFateIcon"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD_DECLARE(PetFateIcon)
ENG_REGISTER_COMPONENT(PetFateIcon)

// One cell of the pet info panel's fate list: the fate's name and description, its partners, its stars and a
// mask until the player owns the first partner at the fate's class; the description is darker while the fate is
// active.
class PetFateItem final : public eng::Component {
public:
    static constexpr eng::Color ActiveColor = eng::Color::Opaque(0.27f, 0.20f, 0.14f);
    static constexpr eng::Color InactiveColor = eng::Color::Opaque(0.49f, 0.45f, 0.39f);

    eng::Ref<eng::ui::Text> FateNameText;
    eng::Ref<eng::ui::Text> FateInfo;
    eng::Ref<Game::IconStarControl> IconStarControl;
    std::vector<eng::Ref<PetFateIcon>> PetFateIconList;
    eng::Ref<eng::GameObject> MaskObject;

    void SetData(const std::shared_ptr<PetFateStaticData>& inFate);

    std::string_view TypeName() const override { return "PetFateItem"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD_DECLARE(PetFateItem)
ENG_REGISTER_COMPONENT(PetFateItem)

} // namespace Game
