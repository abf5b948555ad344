/*
 * Rebuilds a bar of buttons from a list of entries while reusing old button objects. SetList moves
 * the current buttons to CacheList, then draws each needed one through GetSelectButtonCache, so a
 * button is in use in ButtonList or waiting in CacheList. A click comes back through the callback
 * given to SetData and ends in ChangeSelect.
 */
#include "core/widgets/SelectButtonGroup.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game {

SelectButton* SelectButtonGroup::GetSelectButtonCache() {
    // Takes the oldest cached button first and drops references whose button no longer exists.
    while (!CacheList.empty()) {
        eng::Ref<SelectButton> button = CacheList.front();
        CacheList.erase(CacheList.begin());
        if (button) return button.Get();
    }
    if (!SelectButtonPrefab) return nullptr;
    eng::GameObject& source = SelectButtonPrefab->gameObject();
    eng::GameObject* copy = eng::Instantiate(source, source.parent());
    return copy ? copy->GetComponent<SelectButton>() : nullptr;
}

void SelectButtonGroup::SetList(const std::vector<SelectButtonData>& inList) {
    if (SelectButtonPrefab) SelectButtonPrefab->gameObject().SetActive(false);
    for (const auto& button : ButtonList) {
        if (!button) continue;
        button->gameObject().SetActive(false);
        CacheList.push_back(button);
    }
    ButtonList.clear();
    // The size is unsigned, so an empty list must not reach size() - 1, which would wrap round.
    const std::size_t last = inList.empty() ? 0 : inList.size() - 1;
    for (std::size_t i = 0; i < inList.size(); ++i) {
        SelectButton* button = GetSelectButtonCache();
        if (!button) break;
        eng::GameObject& object = button->gameObject();
        if (SelectButtonPrefab) {
            eng::GameObject& source = SelectButtonPrefab->gameObject();
            // A reused button is given the template's parent and placement again, so nothing
            // remains from its earlier use.
            object.SetParent(source.parent(), false);
            object.transform().localPosition = source.transform().localPosition;
            object.transform().localRotation = source.transform().localRotation;
            object.transform().localScale = source.transform().localScale;
        }
        // Keeps the bar's order the list's order, whichever buttons came from the cache.
        object.SetAsLastSibling();
        object.SetActive(true);
        const bool first = i == 0;
        // With three entries, indexes 0, 1 and 2 are start, centre and end; a single entry counts
        // as first and wears the start pictures.
        const bool end = !first && i == last;
        const std::string& bg = first ? StartSprite : (end ? EndSprite : CenterSprite);
        const std::string& select = first ? StartSelectSprite : (end ? EndSelectSprite : CenterSelectSprite);
        button->SetData(inList[i], bg, select,
                        [self = eng::Ref<SelectButtonGroup>(this)](const SelectButtonData& data) {
                            // The group is looked up at each click, so a button that outlives it
                            // changes no selection.
                            if (SelectButtonGroup* group = self.Get()) group->ChangeSelect(data);
                        });
        ButtonList.emplace_back(button);
    }
    // SetData left the buttons deselected, so only the first needs marking.
    if (!ButtonList.empty() && ButtonList.front()) ButtonList.front()->SetIsSelect(true);
}

void SelectButtonGroup::ChangeSelect(const SelectButtonData& inData) {
    for (const auto& button : ButtonList)
        if (button) button->SetIsSelect(button->Key() == inData.Key);
}

ENG_RECORD_DEFINE(SelectButtonGroup, ENG_FIELD(StartSprite), ENG_FIELD(StartSelectSprite), ENG_FIELD(CenterSprite),
                  ENG_FIELD(CenterSelectSprite), ENG_FIELD(EndSprite), ENG_FIELD(EndSelectSprite),
                  ENG_FIELD(SelectButtonPrefab))

} // namespace Game
