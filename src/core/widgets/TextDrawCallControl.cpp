/*
 * Moves the drawing of many texts into one layer in two passes. Reset first gives each new source
 * under FindRoot a holder object with a copy and records the pair in OldNewTextMap and NewTextSet.
 * It then walks the whole map, so pairs from earlier calls are refreshed as well. HasCopy and
 * IsCopy make repeated calls add only what is new.
 */
#include "core/widgets/TextDrawCallControl.h"

#include "core/widgets/TextPairDrawCallControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIObjects.h"

namespace Game {

void TextDrawCallControl::OnEnable() {
    if (initialised_) return;
    initialised_ = true;
    InitRoot();
}

// Runs from both OnEnable and Reset, so Reset also works before the first enable; a TextRoot that
// is already set is kept.
void TextDrawCallControl::InitRoot() {
    if (TextRoot) return;
    eng::GameObject* root = eng::ui::CreateUIObject("TextRoot", &gameObject());
    root->transform().localScale = {1, 1, 1};
    root->transform().localPosition = {};
    eng::ui::RectTransform::Of(*root).Stretch();
    TextRoot.Reset(root);
}

bool TextDrawCallControl::HasCopy(const eng::ui::Text* source) const {
    for (const auto& [old, copy] : OldNewTextMap) {
        if (old.Get() == source) return true;
    }
    return false;
}

// Needed when TextRoot lies under FindRoot: the search then returns the copies too, and they must
// not be copied again.
bool TextDrawCallControl::IsCopy(const eng::ui::Text* text) const {
    for (const auto& copy : NewTextSet) {
        if (copy.Get() == text) return true;
    }
    return false;
}

// Both anchors go to the parent's pivot, so anchoredPosition counts from there in the parent's own
// units. With the parent pivot at (100, 50), scale 2 and the target pivot at (300, 150), it
// becomes (100, 50).
void TextDrawCallControl::PlaceAt(eng::ui::RectTransform& moving, const eng::ui::RectTransform& target, bool takeSize) {
    eng::GameObject* parent = moving.gameObject().parent();
    const eng::ui::RectTransform* parentRect = parent ? eng::ui::RectTransform::Find(*parent) : nullptr;
    const eng::ui::RectPlacement to = target.Placement();
    eng::Vector2 origin{};
    eng::Vector2 scale{1, 1};
    eng::Vector2 anchor{0.5f, 0.5f};
    if (parentRect) {
        const eng::ui::RectPlacement from = parentRect->Placement();
        origin = from.pivot;
        scale = from.scale;
        anchor = parentRect->pivot;
    }
    moving.anchorMin = anchor;
    moving.anchorMax = anchor;
    moving.pivot = target.pivot;
    // A parent scaled to zero on an axis counts as 1, which avoids dividing by zero.
    const float sx = scale.x != 0 ? scale.x : 1;
    const float sy = scale.y != 0 ? scale.y : 1;
    moving.anchoredPosition = {(to.pivot.x - origin.x) / sx, (to.pivot.y - origin.y) / sy};
    if (takeSize) moving.sizeDelta = target.size();
}

void TextDrawCallControl::Reset() {
    InitRoot();
    if (FindRoot && TextRoot) {
        for (eng::ui::Text* source : FindRoot->GetComponentsInChildren<eng::ui::Text>(false)) {
            if (!source->enabled() || HasCopy(source) || IsCopy(source)) continue;
            eng::GameObject* holder = eng::ui::CreateUIObject(source->gameObject().name(), TextRoot.Get());
            auto* copy = dynamic_cast<eng::ui::Text*>(eng::CopyComponent(*source, *holder));
            // A source without a copy stays out of the map, so the second pass never switches it
            // off.
            if (!copy) {
                holder->SetActive(false);
                continue;
            }
            // The copy lies over the list and must not take pointer presses meant for what is
            // below.
            copy->raycastTarget = false;
            holder->transform().localScale = {1, 1, 1};
            holder->transform().SetRotation(source->transform().rotation());
            OldNewTextMap.emplace_back(source, copy);
            NewTextSet.emplace_back(copy);
            auto* pair = source->gameObject().GetOrAddComponent<TextPairDrawCallControl>();
            pair->PairText.Reset(copy);
        }
    }
    for (const auto& [old, copy] : OldNewTextMap) {
        eng::ui::Text* source = old.Get();
        eng::ui::Text* target = copy.Get();
        if (!source || !target) continue;
        // Only place, size and text are refreshed on each Reset; rotation is set once, when the
        // copy is made.
        PlaceAt(eng::ui::RectTransform::Of(target->gameObject()), eng::ui::RectTransform::Of(source->gameObject()),
                true);
        source->SetEnabled(false);
        target->SetEnabled(true);
        target->text = source->text;
    }
}

ENG_RECORD_DEFINE(TextDrawCallControl, ENG_FIELD(FindRoot), ENG_FIELD(TextRoot))

} // namespace Game
