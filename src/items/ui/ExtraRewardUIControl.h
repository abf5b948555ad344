#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"

namespace Game {

class ItemData;
class ItemIconControl;

// The reward popup: a title and the items just received, revealed one icon at a time with a small effect each,
// money and premium currency first. Not a registered panel: each ShowPanel loads a new popup onto the top canvas,
// and OnClose runs the close callback and destroys it. The OK button works only once the last icon is shown
// (at once while the game is paused); a tap on the background shows the rest one icon per frame.
class ExtraRewardUIControl final : public Panel<ExtraRewardUIControl> {
public:
    using ItemRecords = std::vector<std::shared_ptr<ItemData>>;
    enum class Layout { Normal, Big, Scroll };

    // The popup's template path; the trailing underscore is part of it.
    static constexpr const char* Name = "UI/Stage/ExtraRewardUIControl_";

#define GC_EXTRA_REWARD_UI_CONTROL_FIELDS(F)                                                                           \
    F(eng::Ref<eng::ui::Text>, TitleText, TitleBigText, TitleScrollText)                                               \
    F(eng::Ref<eng::GameObject>, NormalObject, BigObject, ScrollObject, ItemParent, ItemParent_Big, ItemParent_Scroll) \
    /* Asset path of the item icon template copied for each shown item. */                                             \
    F(std::string, ItemPrefab)                                                                                         \
    F(eng::Ref<eng::ui::Button>, OkButton)                                                                             \
    /* The popup's background; a tap on it speeds the reveal up. */                                                    \
    F(eng::Ref<eng::ui::Button>, PanelButton)
    ENG_DECLARE_FIELDS(GC_EXTRA_REWARD_UI_CONTROL_FIELDS)
    std::vector<eng::Ref<ItemIconControl>> ItemList;
    std::vector<eng::Ref<ItemIconControl>> CacheList;
    std::function<void()> CloseCallback;
    float ShowSpeed = 0.3f;
    float _ShowSpeed = 0.3f;
    eng::Ref<eng::ui::Image> Box;
    eng::Ref<eng::ui::Image> Box_open;
    eng::Ref<eng::ui::Image> Box_close;

    void OnAwake() override;

    // Nothing but the close callback (at once) for an empty list. Otherwise loads a new popup onto the top
    // canvas and shows the items; when no popup can be shown the failure is logged and the close callback runs.
    static void ShowPanel(const std::string& title, const ItemRecords& items, std::function<void()> closeCallback,
                          bool merge = false);
    void Show(const std::string& title, const ItemRecords& items, std::function<void()> closeCallback, bool merge);
    void ShowItem(const ItemRecords& items);
    // A popup under the top canvas whose object is active.
    static bool IsShow();
    // Closes the first popup under the top canvas (its close callback runs).
    static void HidePanel();
    // Runs the close callback once, then deactivates and destroys the popup.
    void OnClose();
    void OnPanelClick();
    static void OnShowItemInfo(ItemIconControl* icon);
    ItemIconControl* GetItemByCache();
    void SetBoxImage(const std::string& closed, const std::string& open, const std::string& lid);

    // ItemHelper::MergeRewardLines.
    static ItemRecords MergeItems(const ItemRecords& items);
    static Layout LayoutFor(std::size_t count);
    bool IsRevealing() const {
        return revealing_;
    }

private:
    eng::Routine Reveal(ItemRecords items);
    eng::GameObject* ContainerOf(Layout layout) const;
    ItemIconControl* NewIcon(eng::GameObject* container);

    bool revealing_ = false;
    bool closed_ = false;
};
ENG_RECORD_DECLARE(ExtraRewardUIControl)
ENG_REGISTER_COMPONENT(ExtraRewardUIControl)

} // namespace Game
