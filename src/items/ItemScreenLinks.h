#pragma once

#include <functional>
#include <memory>
#include <string>

namespace eng {
class GameObject;
}

namespace Game {

class AccountManager;
class ItemData;
class SceneStaticData;

// What the item screens (information host, backpack, sources, box widgets) need of screens of higher folders:
// equipment and rune views and bulk panels, the lobby's top bar, shops and the adventure map. Each folder that owns
// such a screen installs its entries (`InstallItemLinks` on its class); an entry not installed is logged and does
// nothing (its callback is not called). Main thread only.
class ItemScreenLinks {
public:
    using ItemPtr = std::shared_ptr<ItemData>;
    using Action = std::function<void()>;

    // The equipment view on the copied view object: handlers first (close, review, after a sale), then an owned
    // item with an equipment record against the compare item with the two flags, else the table row only; then
    // the owned count.
    std::function<void(eng::GameObject& view, const ItemPtr& item, const ItemPtr& compare, bool upgrade,
                       bool fromBackpack, Action onCancel, Action onSetReview, Action onSell)>
        ShowEquipmentView;
    // The rune view: the item for the role genre in the normal mode against the compare item (may be null), every
    // button hidden, the close handler and the owned count; from the backpack its decompose button shows.
    std::function<void(eng::GameObject& view, const ItemPtr& item, const std::string& roleGenre, const ItemPtr& compare,
                       bool fromBackpack, Action onCancel)>
        ShowRuneView;
    // Bulk panels; the callback runs after a sale or break.
    std::function<void(Action done)> ShowSellEquipPanel;
    std::function<void(Action done)> ShowBreakEquipPanel;
    std::function<void(Action done)> ShowRuneSellPanel;
    // Gives a copied rune set button its set and click handler.
    std::function<void(eng::GameObject& button, const std::string& setId,
                       std::function<void(const std::string&)> onClick)>
        BindRuneSetButton;
    // The treasure box panel on the top canvas with a drop id and a title.
    std::function<void(const std::string& dropId, const std::string& title)> ShowTreasureBox;
    // Closes the summon result show as confirmed when it is open on the main canvas.
    Action CloseOpenBox;
    // The lobby top bar: back, home, and the activity shop that takes the item as price.
    Action LobbyBack;
    Action LobbyHome;
    std::function<void(const std::string& itemId)> LobbyActivityShop;
    // The shop screen; the adventure map and then its stage list at a scene.
    Action ShowStore;
    std::function<void(const std::shared_ptr<SceneStaticData>& scene)> ShowAdventure;

    // The account model the item screens act on; none: the client object's.
    std::function<AccountManager*()> AccountModel;

    // The links of the current client services (a fresh set has none).
    static ItemScreenLinks& Current();
    // The account model of AccountModel, else the client object's; null while there is none.
    static AccountManager* Account();
};

} // namespace Game
