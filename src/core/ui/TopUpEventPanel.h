#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/CanvasControl.h"
#include "core/ui/Panel.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/RecyclingList.h"

namespace Game {

// What the top-up event screens of events and activities share: their presence in the main canvas's registry, the
// opening that fills them, the seen marker they write, the account's event manager they read (`Manager`, asked of
// the panel base) and their lists' rows. A claim's reward popup is events' ShowEventRewardPopup
// (events/data/EventRewardPopup.h).
template <class T, class Manager> class TopUpEventPanel : public Panel<T> {
public:
    // Whether the screen is registered and shown.
    static bool IsShow() {
        CanvasControl* canvas = CanvasControl::Instance();
        return canvas && canvas->IsPanelShow(T::Name);
    }
    // Hides the registered screen, if it is there.
    static void HidePanel() {
        if (CanvasControl* canvas = CanvasControl::Instance())
            if (eng::Component* panel = canvas->FindPanel(T::Name)) panel->gameObject().SetActive(false);
    }
    // Opens the screen through the registry and fills it (SetData).
    static void ShowPanel() {
        Panel<T>::Open(PanelCanvas::Main, [](T& panel) { panel.SetData(); });
    }
    // The registered screen, shown or not; null when it was never opened. (A screen registered by name alone may be
    // registered under another of its object's components.)
    static T* Registered() {
        CanvasControl* canvas = CanvasControl::Instance();
        eng::Component* panel = canvas ? canvas->FindPanel(T::Name) : nullptr;
        return panel ? panel->gameObject().GetComponent<T>() : nullptr;
    }

    // The current account's manager of the event, or null.
    static Manager* Events() { return Panel<T>::template Manager<Manager>(); }
    // The period of the table (an event table: its SeenMarkerKey and EndTime) is seen on this device.
    template <class Table> static void MarkSeen(std::string_view switchId, const Table& table) {
        eng::StoredSettings::Instance().SetInt(Table::SeenMarkerKey(switchId, table.EndTime), 1);
    }
    // A list's cell callback: row `index` of `rows` to the cell's Row component (its SetData); an index out of the
    // rows or a cell without the component does nothing.
    template <class Row, class Item>
    static void ShowRow(eng::GameObject& cell, int index, const std::vector<Item>& rows) {
        auto* row = cell.GetComponent<Row>();
        if (row && index >= 0 && index < static_cast<int>(rows.size()))
            row->SetData(rows[static_cast<std::size_t>(index)]);
    }
    // The list shows `count` rows, refilled from the first.
    static void ShowRows(eng::ui::RecyclingList* list, std::size_t count) {
        if (!list) return;
        list->SetTotalCount(static_cast<int>(count));
        list->RefillCells(0);
    }
};

} // namespace Game
