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

// The pet reward popup: an optional message, the reward icons revealed one after another with a pickup effect, and
// optionally a pet model playing its skill animation. Each ShowPanel loads a new popup onto the top canvas; OnClose
// runs the close callback once and destroys it. The OK button works only once the last icon is shown (at once while
// the game is paused); a tap on the panel shows the rest without delay.
class PetRewardUIControl final : public Panel<PetRewardUIControl> {
public:
    using ItemRecords = std::vector<std::shared_ptr<ItemData>>;

    static constexpr const char* Name = "UI/Pet/PetRewardUIControl";
    // The model shown when the pet's own awakened model is missing.
    static constexpr const char* DefaultModel = "Pet/E000_001";

#define GC_PET_REWARD_UI_CONTROL_FIELDS(F)                                                                             \
    F(eng::Ref<eng::ui::Text>, Info)                                                                                   \
    F(eng::Ref<eng::GameObject>, InfoOjbect, ItemParent)                                                               \
    /* Asset path of the item icon template copied for each shown item. */                                             \
    F(std::string, ItemPrefab)                                                                                         \
    F(eng::Ref<eng::ui::Button>, OkButton)                                                                             \
    /* The popup's background; a tap on it hurries the reveal. */                                                      \
    F(eng::Ref<eng::ui::Button>, PanelButton)                                                                          \
    F(eng::Ref<eng::GameObject>, PetAnchor)
    ENG_DECLARE_FIELDS(GC_PET_REWARD_UI_CONTROL_FIELDS)
    float ShowSpeed = 0.3f;

    std::vector<eng::Ref<ItemIconControl>> ItemList;
    std::vector<eng::Ref<ItemIconControl>> CacheList;
    std::function<void()> CloseCallback;
    eng::Ref<eng::GameObject> _PetControlObject;
    float _ShowSpeed = 0.3f;

    void OnAwake() override;

    // With no items only the close callback runs (at once). Otherwise loads a new popup onto the top canvas without
    // blocking and shows it; a popup that cannot be shown is logged and the close callback runs.
    static void ShowPanel(const std::string& message, const ItemRecords& items, const std::string& petId,
                          std::function<void()> closeCallback, bool merge);
    void Show(const std::string& message, const ItemRecords& items, const std::string& petId,
              std::function<void()> closeCallback, bool merge);
    void ShowItem(const ItemRecords& items);
    void ShowPet(const std::string& petId);
    // A popup under the top canvas whose object is active.
    static bool IsShow();
    // Runs the close callback once, then hides and destroys the popup.
    void OnClose();
    void OnPanelClick();
    // Opens the full-screen item information of the icon's item; the pet model hides until it closes.
    void OnClickItemInfo(ItemIconControl* icon);
    void OnItemInfoClose();
    bool IsRevealing() const {
        return revealing_;
    }

private:
    eng::Routine Reveal(ItemRecords items);
    eng::Routine LoadPet(std::string petId);
    ItemIconControl* TakeIcon();

    bool revealing_ = false;
    bool closed_ = false;
};
ENG_RECORD_DECLARE(PetRewardUIControl)
ENG_REGISTER_COMPONENT(PetRewardUIControl)

} // namespace Game
