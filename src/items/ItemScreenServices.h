#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
}

namespace Game {

class AccountData;
class AccountManager;
class ItemData;
class SceneStaticData;

// What the item screens (information host, backpack, sources, box widgets) need of screens of higher folders:
// client services (ClientServices), each installed by the folder that owns the screen (`InstallItemLinks` on its
// class). Unset, a service does nothing and its callbacks are not called. Main thread only.

// The equipment view (as the item screens and the forging screen host it), the equipment bulk panels, the
// level-up show and the equipment reminder of the screens below equipment. Installed by equipment.
class EquipmentScreens {
public:
    static constexpr std::string_view ServiceName = "EquipmentScreens";
    class Default;
    using ItemPtr = std::shared_ptr<ItemData>;
    using Action = std::function<void()>;

    virtual ~EquipmentScreens() = default;
    // The equipment view on the copied view object: handlers first (close, review, after a sale), then an owned
    // item with an equipment record against the compare item with the two flags, else the table row only; then
    // the owned count.
    virtual void ShowView(eng::GameObject& view, const ItemPtr& item, const ItemPtr& compare, bool upgrade,
                          bool fromBackpack, Action onCancel, Action onSetReview, Action onSell) = 0;
    // Bulk panels; the callback runs after a sale or break.
    virtual void ShowSellPanel(Action done) = 0;
    virtual void ShowBreakPanel(Action done) = 0;
    // Whether the held account has a piece to equip or upgrade for a kind ("Pet", "Role", ...; summoning counted
    // with checkSummon), as the equipment manager's check says; false without an account model.
    virtual bool AnyToEquipOrUpgrade(const std::string& kind, bool checkSummon) = 0;
    // The equipment sets among the items that the role wears, each with its count of worn pieces (the equipment
    // manager's count); empty without an account model.
    virtual std::map<std::string, int> WornSetCounts(const std::string& roleId, const std::vector<ItemPtr>& items) = 0;
    // The equipment view a forging screen hosts on its copied view object: gives it the close handler; false when
    // the object holds no equipment view.
    virtual bool BindForgingView(eng::GameObject& view, Action onCancel) = 0;
    // Shows an item in the hosted view with its gem holes ready and every button hidden.
    virtual void ShowForgingView(eng::GameObject& view, const ItemPtr& item) = 0;
    // Hides every button of the hosted view (after a gem left the piece).
    virtual void HideViewButtons(eng::GameObject& view) = 0;
    // The level-up show on the top canvas: the item, its materials flying to it, then done; done runs at once
    // when the show cannot be opened (also unset).
    virtual void ShowLevelUp(const ItemPtr& item, const std::vector<eng::GameObject*>& materials, Action done) = 0;
};

class EquipmentScreens::Default final : public EquipmentScreens {
public:
    void ShowView(eng::GameObject&, const ItemPtr&, const ItemPtr&, bool, bool, Action, Action, Action) override {}
    void ShowSellPanel(Action) override {}
    void ShowBreakPanel(Action) override {}
    bool AnyToEquipOrUpgrade(const std::string&, bool) override { return false; }
    std::map<std::string, int> WornSetCounts(const std::string&, const std::vector<ItemPtr>&) override { return {}; }
    bool BindForgingView(eng::GameObject&, Action) override { return false; }
    void ShowForgingView(eng::GameObject&, const ItemPtr&) override {}
    void HideViewButtons(eng::GameObject&) override {}
    void ShowLevelUp(const ItemPtr&, const std::vector<eng::GameObject*>&, Action done) override {
        if (done) done();
    }
};

// The rune view, the rune bulk sale and the rune set buttons. Installed by runes.
class RuneScreens {
public:
    static constexpr std::string_view ServiceName = "RuneScreens";
    class Default;
    using ItemPtr = std::shared_ptr<ItemData>;
    using Action = std::function<void()>;

    virtual ~RuneScreens() = default;
    // The rune view: the item for the role genre in the normal mode against the compare item (may be null), every
    // button hidden, the close handler and the owned count; from the backpack its decompose button shows.
    virtual void ShowView(eng::GameObject& view, const ItemPtr& item, const std::string& roleGenre,
                          const ItemPtr& compare, bool fromBackpack, Action onCancel) = 0;
    // The bulk sale panel; the callback runs after a sale.
    virtual void ShowSellPanel(Action done) = 0;
    // Gives a copied rune set button its set and click handler.
    virtual void BindSetButton(eng::GameObject& button, const std::string& setId,
                               std::function<void(const std::string&)> onClick) = 0;
};

class RuneScreens::Default final : public RuneScreens {
public:
    void ShowView(eng::GameObject&, const ItemPtr&, const std::string&, const ItemPtr&, bool, Action) override {}
    void ShowSellPanel(Action) override {}
    void BindSetButton(eng::GameObject&, const std::string&, std::function<void(const std::string&)>) override {}
};

// The shops' screens the item screens open or close. Installed by shops.
class ShopScreens {
public:
    static constexpr std::string_view ServiceName = "ShopScreens";
    class Default;

    virtual ~ShopScreens() = default;
    // The treasure box panel on the top canvas with a drop id and a title.
    virtual void ShowTreasureBox(const std::string& dropId, const std::string& title) = 0;
    // Closes the summon result show as confirmed when it is open on the main canvas.
    virtual void CloseOpenBox() = 0;
    // The shop screen.
    virtual void ShowStore() = 0;
};

class ShopScreens::Default final : public ShopScreens {
public:
    void ShowTreasureBox(const std::string&, const std::string&) override {}
    void CloseOpenBox() override {}
    void ShowStore() override {}
};

// The lobby top bar's moves: back, home, and the activity shop that takes the item as price. Installed by lobby.
class LobbyBarMoves {
public:
    static constexpr std::string_view ServiceName = "LobbyBarMoves";
    class Default;

    virtual ~LobbyBarMoves() = default;
    virtual void Back() = 0;
    virtual void Home() = 0;
    virtual void ActivityShop(const std::string& itemId) = 0;
};

class LobbyBarMoves::Default final : public LobbyBarMoves {
public:
    void Back() override {}
    void Home() override {}
    void ActivityShop(const std::string&) override {}
};

// The adventure map and then its stage list at a scene. Installed by progression.
class AdventureJump {
public:
    static constexpr std::string_view ServiceName = "AdventureJump";
    class Default;

    virtual ~AdventureJump() = default;
    virtual void ShowAdventure(const std::shared_ptr<SceneStaticData>& scene) = 0;
};

class AdventureJump::Default final : public AdventureJump {
public:
    void ShowAdventure(const std::shared_ptr<SceneStaticData>&) override {}
};

// The account model the item screens act on. Installed by items' install.
class ItemAccountModel {
public:
    static constexpr std::string_view ServiceName = "ItemAccountModel";
    class Default;

    virtual ~ItemAccountModel() = default;
    // Null while there is none.
    virtual AccountManager* Model() const = 0;

    // The current client services' model.
    static AccountManager* Current();
    // The current model's account data; null while there is none.
    static AccountData* CurrentData();
};

// The client object's account model.
class ItemAccountModel::Default final : public ItemAccountModel {
public:
    AccountManager* Model() const override;
};

} // namespace Game
