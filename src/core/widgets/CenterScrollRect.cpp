/*
 * Builds a row of cells, then keeps the one nearest to the widget's own position selected,
 * enlarged and centred. RefillCells fills ObjectList and CanvasMap and places the start cell at
 * once; afterwards Update finds the nearest cell each frame and hands it to ProcessCenter, which
 * notifies the owner, rescales through ProcessSize and moves the content. IsDrag and IsMove hold
 * that last step back while the finger or the inertia moves the content. The owner's callbacks may
 * destroy the widget, so a reference to it is tested after them.
 */
#include "core/widgets/CenterScrollRect.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Game {

namespace {

eng::Vector2 CanvasPosition(const eng::ui::RectTransform& rect) {
    return rect.Placement().pivot;
}

} // namespace

eng::ui::RectTransform* CenterScrollRect::Content() const {
    return ScrollRect ? ScrollRect->content.Get() : nullptr;
}

// Takes cells from the front, so they are reused in the order they were hidden. Entries whose cell
// has since been destroyed are discarded on the way.
eng::ui::RectTransform* CenterScrollRect::GetCache() {
    while (!CacheList.empty()) {
        eng::Ref<eng::ui::RectTransform> cell = CacheList.front();
        CacheList.erase(CacheList.begin());
        if (cell) return cell.Get();
    }
    return nullptr;
}

eng::ui::RectTransform* CenterScrollRect::NewCell() {
    eng::GameObject* source = ObjectPrefabRect ? &ObjectPrefabRect->gameObject() : ObjectPrefab.Get();
    if (!source) return nullptr;
    eng::GameObject* copy = eng::Instantiate(*source, source->parent());
    if (!copy) return nullptr;
    // The copy takes over the template's local position, rotation and scale, since the template
    // may have been set up with its own.
    copy->transform().localPosition = source->transform().localPosition;
    copy->transform().localRotation = source->transform().localRotation;
    copy->transform().localScale = source->transform().localScale;
    return &eng::ui::RectTransform::Of(*copy);
}

// Expects totalCount to be set already. The old cells go to the cache first and are taken out
// again one by one; new copies are made only when the cache runs dry, and surplus cells stay
// hidden there.
void CenterScrollRect::RefillCells(int inStartIndex) {
    if (!ObjectPrefab) return;
    // The template itself is never shown; each cell is activated separately below.
    ObjectPrefab->SetActive(false);
    if (!ObjectPrefabRect) ObjectPrefabRect.Reset(&eng::ui::RectTransform::Of(*ObjectPrefab));
    for (const auto& cell : ObjectList) {
        if (!cell) continue;
        cell->gameObject().SetActive(false);
        CacheList.push_back(cell);
    }
    ObjectList.clear();
    CanvasMap.clear();
    eng::Ref<CenterScrollRect> self(this);
    for (int i = 0; i < totalCount; ++i) {
        eng::ui::RectTransform* cell = GetCache();
        if (!cell) cell = NewCell();
        if (!cell) break;
        cell->gameObject().SetName(ObjectPrefab->name() + "(" + std::to_string(i) + ")");
        // Tracks the cell across the display action, after which the raw pointer may dangle.
        eng::Ref<eng::ui::RectTransform> kept(cell);
        // Components bind their parts when first active, so a cell is shown before it is filled.
        cell->gameObject().SetAsLastSibling();
        cell->gameObject().SetActive(true);
        if (ItemDisplayAction) ItemDisplayAction(*cell, i);
        // The display action may destroy the widget or the cell.
        if (!self || !ObjectPrefab) return;
        if (!kept) continue;
        ObjectList.emplace_back(cell);
        if (auto* canvas = cell->gameObject().GetComponent<eng::ui::Canvas>()) CanvasMap[i].Reset(canvas);
    }
    // Every cell was moved to the end of its siblings above, so the spacers must be put back at
    // both ends afterwards.
    for (const auto& spacer : LeftEmptyList)
        if (spacer) spacer->SetAsFirstSibling();
    for (const auto& spacer : RightEmptyList)
        if (spacer) spacer->SetAsLastSibling();
    ProcessCenter(inStartIndex, true);
}

// The content moves opposite to the target's offset from the middle. With a step of 100 and five
// cells, the middle is index 2, so index 0 gives x = 200 and index 4 gives -200. With four cells,
// indices 1 and 2 give 50 and -50, and indices 0 and 3 give 150 and -150. Center is added on top.
eng::Vector3 CenterScrollRect::CenterPosition(int inTargetIndex) const {
    const int count = static_cast<int>(ObjectList.size());
    const int mid = count / 2;
    const float step = ListLayout ? ListLayout->cellSize.x + ListLayout->spacing.x : 0.0f;
    float d = step * static_cast<float>(std::abs(mid - inTargetIndex));
    // With an even count the middle falls between two cells: half a step toward the target's side.
    if (count % 2 == 0) d = inTargetIndex < mid ? d - step / 2 : d + step / 2;
    const float x = inTargetIndex < mid ? d : -d;
    const eng::ui::RectTransform* content = Content();
    const float y = content ? content->anchoredPosition.y : 0.0f;
    return eng::Vector3{x, y, 0} + Center;
}

void CenterScrollRect::ProcessCenter(int inTargetIndex, bool Set) {
    // The owner hears only of a change to an existing cell. _NowTargetIndex is updated after the
    // call, so the callback still sees the previous index there.
    if (IsValid(inTargetIndex) && inTargetIndex != _NowTargetIndex && ChangeTargetAction) {
        eng::Ref<eng::ui::RectTransform> cell = ObjectList[static_cast<std::size_t>(inTargetIndex)];
        eng::Ref<CenterScrollRect> self(this);
        if (cell) ChangeTargetAction(*cell, inTargetIndex);
        if (!self) return;
    }
    _NowTargetIndex = inTargetIndex;
    ProcessSize(inTargetIndex, Set);
    // Sizes follow the nearest cell even during a swipe, but moving the content now would fight
    // the drag or the inertia.
    if (IsDrag || IsMove) return;
    eng::ui::RectTransform* content = Content();
    if (!content) return;
    const eng::Vector3 target = CenterPosition(inTargetIndex);
    const eng::Vector2 target2{target.x, target.y};
    if (Set && IsValid(inTargetIndex)) {
        content->anchoredPosition = target2;
        eng::ui::RectTransform* cell = ObjectList[static_cast<std::size_t>(inTargetIndex)].Get();
        eng::ui::RectTransform* own = eng::ui::RectTransform::Find(gameObject());
        eng::GameObject* parentObject = cell ? cell->gameObject().parent() : nullptr;
        eng::ui::RectTransform* parent = parentObject ? eng::ui::RectTransform::Find(*parentObject) : nullptr;
        if (cell && own && parent) {
            // Put the cell on the widget's position now; the layout places it there too from the next frame.
            const eng::Vector2 scale = parent->Placement().scale;
            // The offset is measured on the canvas, while anchoredPosition is in the parent's
            // units, hence the division: 30 canvas units under a scale of 1.5 are 20 local units.
            // A zero scale is skipped to avoid dividing by zero.
            const eng::Vector2 offset = CanvasPosition(*own) - CanvasPosition(*cell);
            if (scale.x != 0 && scale.y != 0)
                cell->anchoredPosition += eng::Vector2{offset.x / scale.x, offset.y / scale.y};
        }
        return;
    }
    // Covers a share of the remaining distance each frame, so the glide slows as it nears: at
    // speed 10, a 0.02 second frame covers a fifth.
    content->anchoredPosition =
        eng::Vector2::Lerp(content->anchoredPosition, target2, eng::Time::deltaTime() * MoveCenterSpeed);
}

// With ShowCount 5, CenterSize 1 and SizeInterval 0.1, half is 2: distances 0, 1 and 2 give scales
// 1, 0.9 and 0.8 with orders 3, 2 and 1, and distance 3 gives scale 0 and order 0. An even
// ShowCount rounds up, so 4 looks the same as 5.
CenterScrollRect::CellLook CenterScrollRect::LookAt(int distance) const {
    const int half = eng::Mathf::CeilToInt(static_cast<float>(ShowCount - 1) * 0.5f);
    if (distance == 0) return {CenterSize, half + 1};
    if (distance > half) return {0.0f, 0};
    return {CenterSize - SizeInterval * static_cast<float>(distance), half - distance + 1};
}

void CenterScrollRect::ProcessSize(int inTargetIndex, bool Set) {
    const int count = static_cast<int>(ObjectList.size());
    for (int i = 0; i < count; ++i) {
        eng::ui::RectTransform* cell = ObjectList[static_cast<std::size_t>(i)].Get();
        if (!cell) continue;
        const CellLook look = LookAt(std::abs(i - inTargetIndex));
        auto& scale = cell->transform().localScale;
        const eng::Vector3 wanted{look.scale, look.scale, look.scale};
        scale = Set ? wanted : eng::Vector3::Lerp(scale, wanted, eng::Time::deltaTime() * SizeSpeed);
        // Draw order switches at once even while the scale eases. A cell without a canvas of its
        // own is only scaled.
        if (auto found = CanvasMap.find(i); found != CanvasMap.end() && found->second)
            found->second->sortingOrder = look.order;
    }
}

int CenterScrollRect::GetTargetIndex() const {
    const eng::ui::RectTransform* own = eng::ui::RectTransform::Find(gameObject());
    if (!own) return -1;
    const eng::Vector2 centre = CanvasPosition(*own);
    int best = -1;
    float bestDistance = 0;
    const int count = static_cast<int>(ObjectList.size());
    for (int i = 0; i < count; ++i) {
        const eng::ui::RectTransform* cell = ObjectList[static_cast<std::size_t>(i)].Get();
        if (!cell) continue;
        // Squared distances are enough for a comparison and spare the square root.
        const float distance = (CanvasPosition(*cell) - centre).SqrMagnitude();
        // Strictly nearer only, so a tie keeps the lower index.
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void CenterScrollRect::Update() {
    if (!IsInit) return;
    const int target = GetTargetIndex();
    if (target < 0) return;
    eng::Ref<CenterScrollRect> self(this);
    // Runs before the coast test below, so the glide starts in the frame after IsMove is cleared.
    ProcessCenter(target, false);
    if (!self) return;
    eng::ui::RectTransform* content = Content();
    if (!content) return;
    const float x = content->anchoredPosition.x;
    // The coast ends once the content moved less than one unit this frame. The frame of the lift often has no
    // move of its own, so the scroll view's speed must have fallen below one unit a frame too; otherwise a lift
    // apart from the last move would cut the inertia off at once.
    const float coast = ScrollRect ? std::fabs(ScrollRect->velocity().x) * eng::Time::unscaledDeltaTime() : 0.0f;
    if (!IsDrag && IsMove && std::fabs(std::fabs(x) - std::fabs(theLastScrollRectX)) < 1.0f && coast < 1.0f) {
        // Ends what is left of the inertia so that it does not pull against the glide.
        if (ScrollRect) ScrollRect->StopMovement();
        IsMove = false;
    }
    theLastScrollRectX = x;
}

void CenterScrollRect::OnBeginDrag(eng::ui::PointerEventData& /*data*/) {
    IsInit = true;
    IsDrag = true;
    // Stays set after the finger lifts, which lets the inertia run out; Update clears it when the
    // coast ends.
    IsMove = true;
}

void CenterScrollRect::OnDrag(eng::ui::PointerEventData& /*data*/) {
    // Set again on each move because OnPointerExit clears it when the finger leaves the widget in
    // mid-drag.
    IsDrag = true;
}

void CenterScrollRect::OnEndDrag(eng::ui::PointerEventData& /*data*/) {
    IsDrag = false;
}

void CenterScrollRect::OnPointerExit(eng::ui::PointerEventData& /*data*/) {
    IsDrag = false;
}

ENG_RECORD_DEFINE(CenterScrollRect, ENG_FIELD(ObjectPrefab), ENG_FIELD(ObjectPrefabRect), ENG_FIELD(Center),
                  ENG_FIELD(ScrollRect), ENG_FIELD(ListLayout), ENG_FIELD(MoveCenterSpeed), ENG_FIELD(LeftEmptyList),
                  ENG_FIELD(RightEmptyList), ENG_FIELD(CenterSize), ENG_FIELD(SizeInterval), ENG_FIELD(SizeSpeed),
                  ENG_FIELD(ShowCount), ENG_FIELD(ObjectList), ENG_FIELD(CacheList))

} // namespace Game
