#include "runes/RuneSetItem.h"

#include "runes/RuneSetStaticData.h"

namespace Game {

void RuneSetItem::Awake() {
    if (!Button) return;
    eng::Ref<RuneSetItem> self(this);
    Button->onClick.AddListener([self] {
        if (RuneSetItem* item = self.Get()) item->OnClick();
    });
}

void RuneSetItem::SetData(const std::string& setId) {
    setId_ = setId;
    const auto row = RuneSetStaticData::GetStaticData(setId);
    if (Icon) Icon->sprite = row ? row->Icon : std::string();
}

void RuneSetItem::OnClick() {
    if (auto click = onClick) click(setId_);
}

} // namespace Game
