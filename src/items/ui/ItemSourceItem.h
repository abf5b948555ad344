#pragma once

#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// One row of the item source panel: a stage (by scene id) or, for an empty id, the shop; locked while the player
// has not reached it, with a button that goes there.
class ItemSourceItem final : public Panel<ItemSourceItem> {
public:
#define GC_ITEM_SOURCE_ITEM_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::ui::Text>, Info)                                                                                   \
    F(eng::Ref<eng::GameObject>, Lock, StageIcon, StoreIcon)                                                           \
    F(eng::Ref<eng::ui::Button>, GoButton)                                                                             \
    /* The lock overlay's button. */                                                                                   \
    F(eng::Ref<eng::ui::Button>, LockButton)
    ENG_DECLARE_FIELDS(GC_ITEM_SOURCE_ITEM_FIELDS)

    void OnAwake() override;

    void SetData(const std::string& sceneId);
    void OnGo();
    void OnLockClick();
    const std::string& SceneID() const {
        return _SceneID;
    }

private:
    std::string _SceneID;
};
ENG_RECORD_DECLARE(ItemSourceItem)
ENG_REGISTER_COMPONENT(ItemSourceItem)

} // namespace Game
