#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "shops/data/NewStoreDropInfo.h"

namespace Game {

// The odds list of one summon: sections "1", "2" and "3" in that order, each with a title and a column header
// before its rows, in a recycling list. Hiding it runs onDisable (the summon screen re-selects its banner); a
// parent going away does not.
class DropListPanel final : public Panel<DropListPanel> {
public:
    static constexpr const char* Name = "UI/Store/New/DropListPanel";
    // The title text keys of the three sections.
    static constexpr const char* SectionTitleKeys[3] = {"Backend_Store_SummonProInfo1", "Backend_Store_SummonProInfo2",
                                                        "Backend_Store_SummonProInfo3"};

#define GC_DROP_LIST_PANEL_FIELDS(F)                                                                                   \
    F(eng::Ref<eng::ui::RecyclingList>, DropListScroll)                                                                \
    F(eng::Ref<eng::GameObject>, CellTemplate)                                                                         \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_DROP_LIST_PANEL_FIELDS)

    std::function<void()> onDisable;
    std::vector<Game::NewStoreDropInfo> DropInfoList;

    // Opens the panel, appends it to the lobby's history and calls back with it (null when it cannot open).
    static void ShowPanel(std::function<void(DropListPanel*)> callback);
    // The panel from the registry (loaded when needed, not shown), without touching the history; null when it
    // cannot be had.
    static void GetPanel(std::function<void(DropListPanel*)> callback);
    // Rebuilds the rows for a summon (a store id) and refills the list from its first row.
    void SetData(const std::string& inSummonID);
    // The close button: takes the panel off the lobby's history and hides it.
    void OnClose();

    void OnDisable() override;

protected:
    void OnAwake() override;

private:
    void DisplayDropItem(eng::GameObject& cell, int index);
};
ENG_RECORD_DECLARE(DropListPanel)
ENG_REGISTER_COMPONENT(DropListPanel)

} // namespace Game
