#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"
#include "engine/ui/RawImage.h"

namespace Game {

class CustomStoreGroup;

// One group button of the gift store screen, a toggle: the group's name and its icon, a server picture (Base64)
// in Image or a sprite path in Icon.
class CustomStoreGroupItem final : public Panel<CustomStoreGroupItem> {
public:
#define GC_CUSTOM_STORE_GROUP_ITEM_FIELDS(F)                                                                           \
    F(eng::Ref<eng::ui::Text>, GroupName)                                                                              \
    F(eng::Ref<eng::GameObject>, Select)                                                                               \
    F(eng::Ref<eng::ui::RawImage>, Image)                                                                              \
    F(eng::Ref<eng::ui::Image>, Icon, Remind)                                                                          \
    F(eng::Ref<eng::ui::Toggle>, Toggle)
    ENG_DECLARE_FIELDS(GC_CUSTOM_STORE_GROUP_ITEM_FIELDS)

    std::function<void(CustomStoreGroupItem&)> onClick;

    const std::shared_ptr<Game::CustomStoreGroup>& CustomStoreGroup() const {
        return group_;
    }
    void SetData(std::shared_ptr<Game::CustomStoreGroup> inGroup);
    // Only a toggle turning on chooses the group.
    void OnClick(bool isOn);

protected:
    void OnAwake() override;

private:
    std::shared_ptr<Game::CustomStoreGroup> group_;
};
ENG_RECORD_DECLARE(CustomStoreGroupItem)
ENG_REGISTER_COMPONENT(CustomStoreGroupItem)

} // namespace Game
