#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class SpriteAsset;

// One cell of the guild icon picker: a sprite and its selection mark. A tap runs the picker's choice.
class GuildIconItem final : public Panel<GuildIconItem> {
public:
#define GC_GUILD_ICON_ITEM_FIELDS(F)                                                                                   \
    F(eng::Ref<eng::ui::Image>, Icon, Select)                                                                          \
    F(eng::Ref<eng::ui::Button>, Button)
    ENG_DECLARE_FIELDS(GC_GUILD_ICON_ITEM_FIELDS)

    // Set by the picker when it fills the cell.
    std::function<void(GuildIconItem&)> OnClick;

    // Shows the selection mark.
    void OnSelect();
    void SetData(std::shared_ptr<const SpriteAsset> inSprite);
    const std::shared_ptr<const SpriteAsset>& Sprite() const {
        return _Sprite;
    }

protected:
    void OnAwake() override;

private:
    void OnTap();

    std::shared_ptr<const SpriteAsset> _Sprite;
};
ENG_RECORD_DECLARE(GuildIconItem)
ENG_REGISTER_COMPONENT(GuildIconItem)

} // namespace Game
