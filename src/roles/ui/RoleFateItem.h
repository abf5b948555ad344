#pragma once

#include <memory>
#include <string>

#include "core/widgets/IconStarControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

class CharacterFateStaticData;
class RoleData;

// One cell of the fate list: the fate's picture, name and text, the partner's class needed as stars, and a lock
// while the partner does not qualify. A fate whose partner is switched off (or has no character row) shows only its
// cover.
class RoleFateItem final : public eng::Component {
public:
    eng::Ref<eng::ui::Image> Icon;
    eng::Ref<eng::ui::Text> Title;
    eng::Ref<eng::ui::Text> Info;
    eng::Ref<Game::IconStarControl> IconStarControl;
    eng::Ref<eng::GameObject> LockObject;
    eng::Ref<eng::GameObject> InvisibleObject;

    std::string_view TypeName() const override { return "RoleFateItem"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

    void SetData(const std::shared_ptr<CharacterFateStaticData>& inFate);
    // Locked while the partner is not owned, or (for a PartnerClass above 0) is below that class. The partner's level
    // plays no part in the lock.
    static bool IsLocked(const RoleData* partner, const CharacterFateStaticData& fate);
    // Whether the fate's partner may be shown: it has a character row whose feature switch is on.
    static bool IsPartnerShown(const CharacterFateStaticData& fate);
};
ENG_RECORD_DECLARE(RoleFateItem)
ENG_REGISTER_COMPONENT(RoleFateItem)

} // namespace Game
