/*
 * Holds one bar entry and passes clicks on to the bar's callback and then to the entry's action.
 * The selected state is not stored separately: it is the active flag of SelectImage, which
 * SetIsSelect writes and IsSelect reads.
 */
#include "core/widgets/SelectButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Listen.h"

namespace Game {

void SelectButton::Awake() {
    eng::ui::Listen(gameObject(), *this, &SelectButton::OnClick);
}

void SelectButton::SetData(SelectButtonData inData, const std::string& inBgSprite, const std::string& inSelectSprite,
                           ChangeAction inCallback) {
    _Data = std::move(inData);
    onChangeAction = std::move(inCallback);
    if (NameText) NameText->text = _Data.Name;
    if (BgImage) BgImage->sprite = inBgSprite;
    if (SelectImage) SelectImage->sprite = inSelectSprite;
    SetIsSelect(false);
    gameObject().SetName(_Data.Key.empty() ? std::string("0") : _Data.Key);
}

void SelectButton::OnClick() {
    // Either call may rebuild the bar and so replace this button's data: both get the data of the click.
    const SelectButtonData data = _Data;
    // The bar's callback may destroy this button, in which case the entry's action is not run.
    eng::Ref<SelectButton> self(this);
    if (onChangeAction) onChangeAction(data);
    if (self && data.ClickAction) data.ClickAction(data);
}

bool SelectButton::IsSelect() const {
    // Without a SelectImage the button reads as not selected, whatever was last set.
    return SelectImage && SelectImage->gameObject().activeSelf();
}

void SelectButton::SetIsSelect(bool value) {
    if (SelectImage) SelectImage->gameObject().SetActive(value);
}

ENG_RECORD_DEFINE(SelectButton, ENG_FIELD(NameText), ENG_FIELD(BgImage), ENG_FIELD(SelectImage))

} // namespace Game
