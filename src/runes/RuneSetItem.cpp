/*
 * Remembers a set id, shows its icon and reports the id when tapped.
 */
#include "runes/RuneSetItem.h"

#include "runes/RuneSetStaticData.h"

namespace Game {

void RuneSetItem::OnAwake() {
    Listen(Button, &RuneSetItem::OnClick);
}

void RuneSetItem::SetData(const std::string& setId) {
    setId_ = setId;
    const auto row = RuneSetStaticData::GetStaticData(setId);
    // An unknown set clears the sprite, so a reused button keeps no old icon.
    if (Icon) Icon->sprite = row ? row->Icon : std::string();
}

void RuneSetItem::OnClick() {
    if (auto click = onClick) click(setId_);
}

} // namespace Game
