#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Game {

// A horizontal list that snaps its nearest cell to the centre. Cells are copies of a hidden template under the
// scroll view's content, laid out by the content's grid; the centred cell is scaled up and drawn in front, and
// the others shrink and fall back step by step, vanishing beyond half of `ShowCount`. A swipe runs in three
// phases: while dragging the cells rescale around the nearest one; after release the scroll view's own inertia
// runs until the content moves less than one unit a frame; then the list glides the nearest cell to the centre.
// Cells are only hidden and reused, never destroyed.
class CenterScrollRect : public eng::Component,
                         public eng::ui::IBeginDragHandler,
                         public eng::ui::IDragHandler,
                         public eng::ui::IEndDragHandler,
                         public eng::ui::IPointerExitHandler {
public:
    using CellAction = std::function<void(eng::ui::RectTransform& cell, int index)>;

    eng::Ref<eng::GameObject> ObjectPrefab;
    eng::Ref<eng::ui::RectTransform> ObjectPrefabRect;
    // Added to the content position that centres a cell.
    eng::Vector3 Center{};
    eng::Ref<eng::ui::ScrollRect> ScrollRect;
    // The content's layout: its cell width and horizontal spacing give the step between cells.
    eng::Ref<eng::ui::GridLayoutGroup> ListLayout;
    float MoveCenterSpeed = 10;
    std::vector<eng::Ref<eng::GameObject>> LeftEmptyList;
    std::vector<eng::Ref<eng::GameObject>> RightEmptyList;
    float CenterSize = 1;
    float SizeInterval = 0.1f;
    float SizeSpeed = 15;
    int ShowCount = 5;

    // Described too, so that a copy of a filled list keeps its own cells.
    std::vector<eng::Ref<eng::ui::RectTransform>> ObjectList;
    std::vector<eng::Ref<eng::ui::RectTransform>> CacheList;
    std::map<int, eng::Ref<eng::ui::Canvas>> CanvasMap;
    // The number of cells; the owner sets it before RefillCells.
    int totalCount = 0;
    CellAction ItemDisplayAction;
    CellAction ChangeTargetAction;
    // The per-frame work is off until the first drag.
    bool IsInit = false;
    bool IsDrag = false;
    bool IsMove = false;
    float theLastScrollRectX = 0;
    int _NowTargetIndex = -1;

    std::string_view TypeName() const override { return "CenterScrollRect"; }
    void Update() override;

    // Rebuilds the cells (reusing hidden ones) and centres the start index at once.
    void RefillCells(int inStartIndex);
    // Makes the cell the centred one (telling ChangeTargetAction when it changed), rescales the cells and, unless
    // a drag or glide is running, moves the content to centre it: at once with `Set`, else one glide step.
    void ProcessCenter(int inTargetIndex, bool Set);
    // Scales and orders the cells around the centred one: at once with `Set`, else one easing step.
    void ProcessSize(int inTargetIndex, bool Set);
    // The cell nearest to this widget's position (ties to the lower index); -1 without cells.
    int GetTargetIndex() const;
    // A hidden cell taken from the cache, or null when the cache is empty.
    eng::ui::RectTransform* GetCache();

    // The content position that centres the cell, `Center` included (the content's vertical position kept).
    eng::Vector3 CenterPosition(int inTargetIndex) const;
    // The scale and draw order a cell at this distance from the centred one gets.
    struct CellLook {
        float scale = 0;
        int order = 0;
    };
    CellLook LookAt(int distance) const;

    void OnBeginDrag(eng::ui::PointerEventData& data) override;
    void OnDrag(eng::ui::PointerEventData& data) override;
    void OnEndDrag(eng::ui::PointerEventData& data) override;
    void OnPointerExit(eng::ui::PointerEventData& data) override;

private:
    eng::ui::RectTransform* Content() const;
    eng::ui::RectTransform* NewCell();
    bool IsValid(int index) const { return index >= 0 && index < static_cast<int>(ObjectList.size()); }
};
ENG_RECORD_DECLARE(CenterScrollRect)
ENG_REGISTER_COMPONENT(CenterScrollRect)

} // namespace Game
