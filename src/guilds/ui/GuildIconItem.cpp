/*
 * Shows one sprite in a picker cell and hands taps on, leaving the choice itself to OnClick.
 */
#include "guilds/ui/GuildIconItem.h"

#include <utility>

#include "content/SpriteAsset.h"

namespace Game {

ENG_RECORD_DEFINE(GuildIconItem, ENG_LISTED_FIELDS(GC_GUILD_ICON_ITEM_FIELDS))

void GuildIconItem::OnAwake() {
    Listen(Button, &GuildIconItem::OnTap);
}

void GuildIconItem::OnTap() {
    if (OnClick) OnClick(*this);
}

void GuildIconItem::OnSelect() {
    // Only turns the mark on; GuildIconSelectPanel::DisplayItem sets it on or off at each refill.
    if (Select) Select->gameObject().SetActive(true);
}

void GuildIconItem::SetData(std::shared_ptr<const SpriteAsset> inSprite) {
    _Sprite = std::move(inSprite);
    if (Icon) Icon->sprite = _Sprite ? _Sprite->name : std::string();
}

} // namespace Game
