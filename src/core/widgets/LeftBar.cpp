/*
 * Builds one item per name from a template and moves the selected marker as items are pressed.
 * Show and ResetObjectList both fill ObjectList and append a handler to each item's onClick, so a
 * press reaches OnObjClick, which sets the markers of the whole list. The handlers hold a Ref to
 * the bar and test it at each press, so a press after the bar is gone does nothing.
 */
#include "core/widgets/LeftBar.h"

#include <algorithm>

#include "core/ui/UiAssetLoader.h"
#include "engine/core/Engine.h"

namespace Game {

namespace {

void SetMarker(SelectObj& item, bool selected) {
    if (item.Select) item.Select->SetActive(selected);
}

} // namespace

void LeftBar::Update() {
    if (!Scrollbar) return;
    const float value = Scrollbar->value();
    // At 0.5 both arrows show; at 0.995 the value already counts as the top and only the down
    // arrow stays.
    if (UpArrow) UpArrow->SetActive(value < 0.99f);
    if (DownArrow) DownArrow->SetActive(value > 0.01f);
}

void LeftBar::Show(const ShowList& inShowList, const std::string& inDefaultSelectName,
                   const std::vector<std::string>& inHideList) {
    if (ObjPrefab) ObjPrefab->gameObject().SetActive(false);
    if (HidePrefab) HidePrefab->gameObject().SetActive(false);
    for (auto& old : ObjectList) {
        if (!old) continue;
        old->gameObject().SetActive(false);
        eng::Engine::Current().Destroy(&old->gameObject());
    }
    ObjectList.clear();

    eng::Ref<LeftBar> self(this);
    int defaultIndex = -1;
    for (const auto& [name, callback] : inShowList) {
        const bool hidden = std::find(inHideList.begin(), inHideList.end(), name) != inHideList.end();
        // A hidden name falls back to ObjPrefab when HidePrefab is unset.
        SelectObj* source = hidden && HidePrefab ? HidePrefab.Get() : ObjPrefab.Get();
        if (!source) continue;
        eng::GameObject& original = source->gameObject();
        eng::GameObject* copy = UiAssetLoader::CopyObject(original);
        if (!copy) continue;
        copy->SetParent(original.parent(), false);
        copy->SetAsLastSibling();
        copy->SetName(name);
        auto* item = copy->GetComponent<SelectObj>();
        if (!item) {
            eng::Engine::Current().Destroy(copy);
            continue;
        }
        if (item->Name) item->Name->text = name;
        copy->SetActive(true);
        // The item runs just these two callbacks, the caller's first and the bar's marking second.
        item->onClick.clear();
        item->onClick.push_back(callback);
        item->onClick.push_back([self](SelectObj& pressed) {
            if (LeftBar* bar = self.Get()) bar->OnObjClick(pressed);
        });
        ObjectList.emplace_back(item);
        const bool isDefault = name == inDefaultSelectName;
        SetMarker(*item, isDefault);
        if (isDefault) {
            // Counts built items, not names, since a name whose copy failed leaves no gap in the
            // list.
            defaultIndex = static_cast<int>(ObjectList.size()) - 1;
            // The press runs the caller's callback, which may destroy the bar; after that no
            // member may be touched, hence the test of self.
            item->OnClick();
            if (!self) return;
        }
    }
    if (ListParent && defaultIndex >= 0) {
        // A default item at index 3 puts the list at 3 * 100 = 300.
        ListParent->anchoredPosition = {0, ItemStep * static_cast<float>(defaultIndex)};
    }
}

void LeftBar::ResetObjectList() {
    ObjectList.clear();
    eng::Ref<LeftBar> self(this);
    for (SelectObj* item : gameObject().GetComponentsInChildren<SelectObj>(true)) {
        ObjectList.emplace_back(item);
        item->onClick.push_back([self](SelectObj& pressed) {
            if (LeftBar* bar = self.Get()) bar->OnObjClick(pressed);
        });
    }
}

void LeftBar::OnObjClick(SelectObj& inItem) {
    for (auto& item : ObjectList) {
        if (item) SetMarker(*item, item.Get() == &inItem);
    }
}

ENG_RECORD_DEFINE(LeftBar, ENG_FIELD(ObjPrefab), ENG_FIELD(HidePrefab), ENG_FIELD(Scrollbar), ENG_FIELD(UpArrow),
                  ENG_FIELD(DownArrow), ENG_FIELD(ListParent))

} // namespace Game
