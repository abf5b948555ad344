#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ItemData;

// The summon result show on the main canvas. The least form: what it was opened with, and closing it with the
// close type.
class OpenBoxUIControl final : public Panel<OpenBoxUIControl> {
public:
    static constexpr const char* Name = "UI/Store/OpenBoxUIControl";
    enum class eCloseType { OK = 0 };
    using ItemList = std::vector<std::shared_ptr<ItemData>>;

    // Set by a box purchase when the server answers that the rating prompt is due.
    static inline bool ShowComment = false;

    // What the show was opened with.
    std::string TitleText;
    bool IsFree = false;
    bool IsTicket = false;
    std::string StoreID;
    ItemList Items;
    ItemList Fragments;
    bool IsCallByStoreUI = false;
    std::function<void()> CloseCallback;

    // Opens the show on the main canvas with a purchase's results.
    static void ShowPanel(const std::string& inTitle, bool inFree, bool inTicket, const std::string& inStoreID,
                          ItemList inItems, ItemList inFragments, bool inCallByStoreUI,
                          std::function<void()> inCloseCallback);

    // Hides the show and calls the callback.
    void OnClose(std::function<void()> callback, eCloseType type);
    eCloseType LastCloseType() const { return lastCloseType_; }

    // The back key: closes the show (skipping its animation first lands with the show).
    void HidePanel() { Hide(); }
    // Closes the show as confirmed when it is open on the main canvas.
    static void CloseShownAsConfirmed();
    // Registers the show's component type.
    static void Register();

private:
    eCloseType lastCloseType_ = eCloseType::OK;
};
ENG_RECORD_DECLARE(OpenBoxUIControl)
ENG_REGISTER_COMPONENT(OpenBoxUIControl)

} // namespace Game
