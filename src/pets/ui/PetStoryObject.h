#pragma once

#include <functional>
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace Game {

class ItemData;
class SceneStaticData;

// One entry of a pet's story list: a story scene with the affection level it needs, shown locked (`Hide`, deaf
// to clicks) while the pet's affection is below it and open (`Look`) otherwise, and marked cleared once the
// account holds the scene with all three stars. A click on an open entry reports the scene row; the list's owner
// routes it to the pet info panel's story handler. Main thread only.
class PetStoryObject final : public eng::Component {
public:
    static constexpr const char* TemplatePath = "UI/Pet/PetStoryObject";
    // The star count of a cleared scene.
    static constexpr int ClearStars = 3;

    eng::Ref<eng::ui::Text> Name;
    eng::Ref<eng::GameObject> IsClear;
    eng::Ref<eng::GameObject> Look;
    eng::Ref<eng::GameObject> Hide;
    eng::Ref<eng::ui::Text> LimitLevel;
    std::function<void(const std::shared_ptr<SceneStaticData>&)> onClick;
    std::shared_ptr<ItemData> _PetItem;
    std::shared_ptr<SceneStaticData> _StoryScene;

    // Shows the scene for the owned pet; a disabled entry is shown locked, its name and cleared mark left as
    // they are.
    void SetData(std::shared_ptr<ItemData> inPetItem, std::shared_ptr<SceneStaticData> inStoryScene, bool isDisable);
    // Reports the scene unless the entry is locked.
    void OnClick();

    std::string_view TypeName() const override { return "PetStoryObject"; }
    bool WantsUpdate() const override { return false; }
    // Binds the unset references by name and connects the entry's button.
    void Awake() override;
};
ENG_RECORD_DECLARE(PetStoryObject)
ENG_REGISTER_COMPONENT(PetStoryObject)

} // namespace Game
