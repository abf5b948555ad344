#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutTypes.h"

namespace eng::ui {

class RectTransform;
class ScrollRect;

// A long scrolling list that keeps only the cells in view alive. It sizes its content rectangle for
// totalCount items (`columns` items per line), and gives each visible item a cell object, calling the fill
// callback with the cell and the item index. Cells that scroll out of view are deactivated and kept for reuse;
// new cells come from the cell factory, or from the template through the clone function.
// The content, viewport and scroll view come from the ScrollRect on the same object unless set. The list owns
// the content's anchors (top edge for a vertical list, left edge for a horizontal one) and its cells' placement.
class RecyclingList : public Component {
public:
    enum class Direction { Vertical, Horizontal };
    using FillCallback = std::function<void(GameObject& cell, int index)>;
    using CellFactory = std::function<GameObject*(GameObject& content)>;
    using CloneFunction = std::function<GameObject*(GameObject& source, GameObject& parent)>;

    Direction direction = Direction::Vertical;
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    Ref<GameObject> cellTemplate;
    CellFactory cellFactory;
    FillCallback fill;
    // The size of one cell; zero takes the template's size.
    Vector2 cellSize{};
    Vector2 spacing{};
    RectOffset padding;
    int columns = 1;

    // How objects are copied from a template when no factory is set (installed by the template system).
    static void SetCloneFunction(CloneFunction clone);

    std::string_view TypeName() const override { return "RecyclingList"; }
    void Awake() override;
    void LateUpdate() override;

    int totalCount() const { return totalCount_; }
    // Negative counts read as 0. Takes effect at the next refill or refresh.
    void SetTotalCount(int count) { totalCount_ = count < 0 ? 0 : count; }
    // Scrolls so that `startIndex` is at the start and fills every visible cell: at the end of the frame while the
    // list is active (so that several changes in one frame fill once), at once while it is inactive.
    void RefillCells(int startIndex = 0);
    void RefillCellsNow(int startIndex = 0);
    // Fills the visible cells again for the current count, keeping the scroll position (clamped), now.
    void RefreshCells();
    // Brings an item's line to the start of the view (clamped to the scroll range), now.
    void ScrollToIndex(int index);

    // The first and last visible item indices; (0, -1) when none.
    std::pair<int, int> VisibleRange() const;
    // Live cells in item order.
    std::vector<GameObject*> ActiveCells() const;
    // The live cell showing an item, or nullptr.
    GameObject* CellFor(int index) const;
    // Cell objects made so far (live and pooled).
    int CreatedCellCount() const { return created_; }
    // How far the content is scrolled from its start, and the most it can be.
    float ScrollOffset() const;
    float MaxScrollOffset() const;
    void SetScrollOffset(float offset);
    // Scrolled to the last line (within one unit).
    bool IsAtEnd() const { return ScrollOffset() >= MaxScrollOffset() - 1.0f; }

private:
    RectTransform* Content() const;
    float ViewLength() const;
    Vector2 CellSize() const;
    int LineCount() const;
    float ContentLength() const;
    float LineOffset(int line) const;
    void SizeContent();
    void UpdateCells(bool fillAll);
    GameObject* TakeCell(RectTransform& contentRect);
    void PlaceCell(GameObject& cell, int index);
    void DoRefill(int startIndex);

    int totalCount_ = 0;
    std::map<int, Ref<GameObject>> live_;
    std::vector<Ref<GameObject>> pool_;
    int created_ = 0;
    bool refillQueued_ = false;
    bool filled_ = false;
    int queuedStart_ = 0;
    float lastOffset_ = -1.0f;
    float lastViewLength_ = -1.0f;
};

} // namespace eng::ui
