/*
 * Builds a row of buttons from a list and tracks which one is selected. Entry i of list_ belongs
 * to entry i of buttons_, and each click listener carries that index to OnClickButton, so both
 * vectors must be rebuilt together.
 */
#include "lobby/SelectButtonGroup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"

namespace Game {

void SelectButtonGroup::SetList(std::vector<SelectButtonData> inList) {
    for (const auto& button : buttons_)
        if (button) eng::Destroy(button.Get());
    buttons_.clear();
    list_ = std::move(inList);
    // Stays -1 when the new list is empty.
    selected_ = -1;
    const int count = static_cast<int>(list_.size());
    for (int i = 0; i < count; ++i) {
        auto* button =
            eng::ui::AddControl<eng::ui::Button>("Button_" + list_[static_cast<std::size_t>(i)].Key, &gameObject());
        button->gameObject().AddComponent<eng::ui::Image>();
        eng::ui::AddControl<eng::ui::Text>("Label", &button->gameObject())->text =
            list_[static_cast<std::size_t>(i)].Name;
        button->onClick.AddListener([self = Self(), i] {
            if (SelectButtonGroup* group = self.Get()) group->OnClickButton(i);
        });
        buttons_.emplace_back(&button->gameObject());
    }
    if (count > 0) Highlight(0);
}

void SelectButtonGroup::OnClickButton(int inIndex) {
    if (inIndex < 0 || inIndex >= static_cast<int>(list_.size())) return;
    Highlight(inIndex);
    // A copy, because the action may call SetList, which would destroy the entry while its own
    // function is running.
    const SelectButtonData data = list_[static_cast<std::size_t>(inIndex)];
    if (data.ClickAction) data.ClickAction(data);
}

void SelectButtonGroup::Highlight(int inIndex) {
    selected_ = inIndex;
    const int last = static_cast<int>(buttons_.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        eng::GameObject* button = buttons_[static_cast<std::size_t>(i)].Get();
        auto* image = button ? button->GetComponent<eng::ui::Image>() : nullptr;
        if (!image) continue;
        // Selection wins over position: with three buttons and index 1 the pictures are start,
        // select, end. A lone button is both first and last, but shows the select picture when
        // highlighted.
        image->sprite = i == inIndex ? SelectSprite : (i == 0 ? StartSprite : (i == last ? EndSprite : MiddleSprite));
    }
}

} // namespace Game
