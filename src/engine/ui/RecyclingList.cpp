/*
 * Shows a long list through a small set of cell objects that move from item to item as the content
 * scrolls. Refills, refreshes and jumps size the content or set its offset and then run
 * UpdateCells, which turns offset and view length into an item range, pools the cells outside it
 * and places and fills the ones missing. LateUpdate runs the same pass when something else, such
 * as the scroll view's drag, has moved the content. Line positions are computed from index, cell
 * size, spacing and padding, so VisibleRange, PlaceCell, LineOffset and ContentLength have to
 * agree on the same layout.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"

namespace eng::ui {

namespace {
// One hook shared by all lists. Being a function-local static, it is built on first use, so it can
// be installed during static initialization too.
RecyclingList::CloneFunction& CloneHook() {
    static RecyclingList::CloneFunction hook;
    return hook;
}
} // namespace

void RecyclingList::SetCloneFunction(CloneFunction clone) {
    CloneHook() = std::move(clone);
}

void RecyclingList::Awake() {
    RectTransform::Of(gameObject());
    if (!scrollRect) scrollRect.Reset(gameObject().GetComponent<ScrollRect>());
}

// An explicitly set content wins over the scroll view's. The result can be null, and callers check
// for it.
RectTransform* RecyclingList::Content() const {
    if (RectTransform* c = content.Get()) return c;
    if (ScrollRect* s = scrollRect.Get()) return s->content.Get();
    return nullptr;
}

// Looks for the view in order: own viewport, the scroll view's viewport, then this object's
// rectangle. With none of them the length is 0.
float RecyclingList::ViewLength() const {
    RectTransform* view = viewport.Get();
    if (!view)
        if (ScrollRect* s = scrollRect.Get()) view = s->viewport.Get();
    if (!view) view = gameObject().GetComponent<RectTransform>();
    if (!view) return 0.0f;
    return direction == Direction::Vertical ? view->height() : view->width();
}

Vector2 RecyclingList::CellSize() const {
    // Both sides must be positive for cellSize to count; with {0, 50} the template supplies the
    // width and the height.
    if (cellSize.x > 0 && cellSize.y > 0) return cellSize;
    if (GameObject* t = cellTemplate.Get())
        if (auto* rt = t->GetComponent<RectTransform>()) return rt->size();
    return cellSize;
}

int RecyclingList::LineCount() const {
    // A column count below 1 acts as 1, here and wherever items are split into lines, which keeps
    // the divisions valid. The sum rounds up: 10 items in 3 columns give (10 + 2) / 3 = 4 lines.
    const int perLine = std::max(1, columns);
    return (totalCount_ + perLine - 1) / perLine;
}

float RecyclingList::ContentLength() const {
    const int axis = direction == Direction::Vertical ? 1 : 0;
    const int lines = LineCount();
    const float pad = axis ? padding.Vertical() : padding.Horizontal();
    // An empty list is its padding alone; the formula below would subtract one spacing. With 4
    // lines of 100, spacing 10 and total padding 20 it gives 20 + 400 + 30 = 450.
    if (lines == 0) return pad;
    return pad + static_cast<float>(lines) * CellSize()[axis] + static_cast<float>(lines - 1) * spacing[axis];
}

float RecyclingList::ScrollOffset() const {
    RectTransform* c = Content();
    if (!c) return 0.0f;
    // The content hangs from the view's top left corner with y pointing up, so scrolling down
    // raises y while scrolling right lowers x. The sign flip makes the offset grow from 0 in both
    // directions.
    return direction == Direction::Vertical ? c->anchoredPosition.y : -c->anchoredPosition.x;
}

float RecyclingList::MaxScrollOffset() const {
    return std::max(0.0f, ContentLength() - ViewLength());
}

void RecyclingList::SetScrollOffset(float offset) {
    RectTransform* c = Content();
    if (!c) return;
    // std::clamp would pass a NaN through, so it becomes 0 first. MaxScrollOffset is at least 0,
    // which keeps the bounds in order.
    offset = std::clamp(std::isnan(offset) ? 0.0f : offset, 0.0f, MaxScrollOffset());
    if (direction == Direction::Vertical)
        c->anchoredPosition.y = offset;
    else
        c->anchoredPosition.x = -offset;
    // Without this, leftover inertia would carry the content away from the offset just set.
    if (ScrollRect* s = scrollRect.Get()) s->StopMovement();
}

void RecyclingList::SizeContent() {
    RectTransform* c = Content();
    if (!c) return;
    // Pins the content to the leading edge and stretches it across the other axis, where a
    // sizeDelta of 0 means the parent's full extent. ScrollOffset relies on this anchoring to read
    // the position as a distance from the start.
    if (direction == Direction::Vertical) {
        c->anchorMin = {0.0f, 1.0f};
        c->anchorMax = {1.0f, 1.0f};
        c->pivot = {0.0f, 1.0f};
        c->sizeDelta = {0.0f, ContentLength()};
    } else {
        c->anchorMin = {0.0f, 0.0f};
        c->anchorMax = {0.0f, 1.0f};
        c->pivot = {0.0f, 1.0f};
        c->sizeDelta = {ContentLength(), 0.0f};
    }
}

std::pair<int, int> RecyclingList::VisibleRange() const {
    const int lines = LineCount();
    // An empty range is (0, -1), so loops from first to last run zero times.
    if (lines == 0) return {0, -1};
    const int axis = direction == Direction::Vertical ? 1 : 0;
    const float cell = CellSize()[axis];
    const float pitch = cell + spacing[axis];
    if (pitch <= 0.0f) return {0, -1};
    const float start = axis ? padding.top : padding.left;
    const float offset = ScrollOffset();
    const float view = ViewLength();
    // Line i covers [start + i*pitch, start + i*pitch + cell); it shows when that meets [offset, offset + view).
    int first = static_cast<int>(std::floor((offset - start - cell) / pitch)) + 1;
    int last = static_cast<int>(std::ceil((offset + view - start) / pitch)) - 1;
    first = std::clamp(first, 0, lines - 1);
    last = std::clamp(last, -1, lines - 1);
    if (last < first) return {0, -1};
    const int perLine = std::max(1, columns);
    // Whole lines are turned into items; the last line may be partly filled, hence the limit at
    // totalCount_ - 1.
    return {first * perLine, std::min(totalCount_ - 1, (last + 1) * perLine - 1)};
}

GameObject* RecyclingList::TakeCell(RectTransform& contentRect) {
    // Pooled cells are taken newest first, and references whose object is gone are dropped on the
    // way.
    while (!pool_.empty()) {
        Ref<GameObject> cell = pool_.back();
        pool_.pop_back();
        if (cell) return cell.Get();
    }
    GameObject* made = nullptr;
    // The factory takes precedence over the template. Either may return null, which the caller
    // must handle.
    if (cellFactory) {
        made = cellFactory(contentRect.gameObject());
    } else if (GameObject* t = cellTemplate.Get()) {
        if (CloneHook())
            made = CloneHook()(*t, contentRect.gameObject());
        else
            log::Error("recycling list \"{}\" has a cell template but no clone function", gameObject().name());
    } else {
        log::Error("recycling list \"{}\" has neither a cell factory nor a cell template", gameObject().name());
    }
    if (!made) return nullptr;
    if (made->parent() != &contentRect.gameObject()) made->SetParent(&contentRect.gameObject(), false);
    ++created_;
    return made;
}

// Works in distances from the content's top left corner, then converts them to an anchored
// position. For index 7 in a vertical list with 3 columns, cells of 100 by 50, spacing 10 and no
// padding, line is 2 and across is 1, so left is 110 and top is 120.
void RecyclingList::PlaceCell(GameObject& cell, int index) {
    RectTransform& rt = RectTransform::Of(cell);
    const Vector2 size = CellSize();
    const int perLine = std::max(1, columns);
    const int line = index / perLine;
    const int across = index % perLine;
    float left = 0;
    float top = 0;
    if (direction == Direction::Vertical) {
        left = padding.left + static_cast<float>(across) * (size.x + spacing.x);
        top = padding.top + static_cast<float>(line) * (size.y + spacing.y);
    } else {
        left = padding.left + static_cast<float>(line) * (size.x + spacing.x);
        top = padding.top + static_cast<float>(across) * (size.y + spacing.y);
    }
    rt.anchorMin = {0.0f, 1.0f};
    rt.anchorMax = {0.0f, 1.0f};
    rt.sizeDelta = size;
    // The anchored position locates the pivot, so the pivot's share of the size is added; y is
    // negated because it points up. With a centred pivot the cell at left 110, top 120 goes to
    // (160, -145).
    rt.anchoredPosition = {left + size.x * rt.pivot.x, -(top + size.y * (1.0f - rt.pivot.y))};
}

void RecyclingList::UpdateCells(bool fillAll) {
    RectTransform* c = Content();
    if (!c) {
        log::Error("recycling list \"{}\" has no content rectangle", gameObject().name());
        return;
    }
    filled_ = true;
    lastOffset_ = ScrollOffset();
    lastViewLength_ = ViewLength();
    const auto [first, last] = VisibleRange();
    // Recycling comes before the fill loop so that cells leaving the view can serve the items
    // entering it in the same pass. Entries whose object is gone are erased without being pooled.
    for (auto it = live_.begin(); it != live_.end();) {
        GameObject* cell = it->second.Get();
        if (cell && it->first >= first && it->first <= last) {
            ++it;
            continue;
        }
        if (cell) {
            cell->SetActive(false);
            pool_.push_back(it->second);
        }
        it = live_.erase(it);
    }
    for (int i = first; i <= last; ++i) {
        auto it = live_.find(i);
        GameObject* cell = it != live_.end() ? it->second.Get() : nullptr;
        const bool fresh = cell == nullptr;
        if (fresh) {
            cell = TakeCell(*c);
            // Without a cell the pass ends here; items already handled keep theirs.
            if (!cell) return;
            live_[i] = Ref<GameObject>(cell);
        }
        // Kept cells are placed again as well, since size, spacing or padding may have changed. A
        // fresh cell is positioned before it is activated and activated before the fill callback
        // sees it.
        PlaceCell(*cell, i);
        if (fresh) cell->SetActive(true);
        if ((fresh || fillAll) && fill) fill(*cell, i);
    }
}

void RecyclingList::DoRefill(int startIndex) {
    // Cleared first so that a queued end-of-frame callback finds nothing left to do after an
    // immediate refill.
    refillQueued_ = false;
    SizeContent();
    const int line = std::max(0, std::min(startIndex, std::max(0, totalCount_ - 1))) / std::max(1, columns);
    SetScrollOffset(LineOffset(line));
    UpdateCells(true);
}

void RecyclingList::RefillCells(int startIndex) {
    // Stored even when a refill is already queued, so the last start index requested in the frame
    // wins.
    queuedStart_ = startIndex;
    if (!isActiveAndEnabled()) {
        DoRefill(startIndex);
        return;
    }
    if (refillQueued_) return;
    refillQueued_ = true;
    UISystem::Get().AtEndOfFrame(this, [this] {
        if (refillQueued_) DoRefill(queuedStart_);
    });
}

void RecyclingList::RefillCellsNow(int startIndex) {
    DoRefill(startIndex);
}

void RecyclingList::RefreshCells() {
    SizeContent();
    // A smaller count may have shortened the scroll range, so the current offset is passed through
    // the clamp again.
    SetScrollOffset(ScrollOffset());
    UpdateCells(true);
}

void RecyclingList::ScrollToIndex(int index) {
    // An index past the end needs no check here because SetScrollOffset limits the result. Cells
    // that stay visible are not filled again.
    SetScrollOffset(LineOffset(std::max(0, index) / std::max(1, columns)));
    UpdateCells(false);
}

float RecyclingList::LineOffset(int line) const {
    if (line <= 0) return 0.0f; // the first line shows the leading padding too
    const int axis = direction == Direction::Vertical ? 1 : 0;
    const float start = axis ? padding.top : padding.left;
    return start + static_cast<float>(line) * (CellSize()[axis] + spacing[axis]);
}

void RecyclingList::LateUpdate() {
    if (!filled_ || !Content()) return; // nothing to follow before the first fill
    // Exact comparison is enough: an untouched position reads back the same value, and any real
    // change calls for a new pass.
    if (ScrollOffset() != lastOffset_ || ViewLength() != lastViewLength_) UpdateCells(false);
}

std::vector<GameObject*> RecyclingList::ActiveCells() const {
    std::vector<GameObject*> out;
    for (auto& [index, ref] : live_)
        if (GameObject* g = ref.Get()) out.push_back(g);
    return out;
}

GameObject* RecyclingList::CellFor(int index) const {
    auto it = live_.find(index);
    return it == live_.end() ? nullptr : it->second.Get();
}

} // namespace eng::ui
