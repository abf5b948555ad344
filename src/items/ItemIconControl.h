#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/widgets/IconHoleControl.h"
#include "core/widgets/IconStarControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/base/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/WeaponTypeIconControl.h"

namespace eng::ui {
class EventTrigger;
}

namespace Game {

class IconAsyncControl;
class ItemData;
class ItemStaticData;
class RewardItem;

// The one item icon: an item's picture on its quality frame with count, level, stars and marks, opening the
// item's information when clicked. Screens copy the icon template and bind items into the copies again and again,
// so every bind resets every part, the pressed flags and the click handler. Parts missing on a template are
// skipped. Pictures load asynchronously; a late picture of an earlier binding is dropped. In Mode_Trigger the
// icon repeats its click while held (material pickers) and offers a remove-one button. Main thread only.
class ItemIconControl final : public eng::Component,
                              public eng::ui::IPointerDownHandler,
                              public eng::ui::IPointerUpHandler {
public:
    enum class Mode { Mode_Normal = 0, Mode_Trigger = 1 };
    enum class EmptyItemType { Weapon = 0, Clothes = 1, Jewelry_1 = 2, Jewelry_2 = 3, Pet = 4 };

    using IconHandler = std::function<void(ItemIconControl*)>;
    using SpriteCallback = std::function<void(std::optional<std::string> sprite)>;

    static constexpr const char* EmptyIconSpritesName = "Icon/EmptyIconSprites";
    static constexpr const char* IconBackgroundSpritesName = "Icon/IconBackgroundSprites";
    static const std::vector<eng::Color>& QualityColors();
    // Seconds of game time within which a second click counts as a double click.
    static constexpr float DoubleClickSeconds = 0.7f;

    Mode _NowMode = Mode::Mode_Normal;
    EmptyItemType NowEmptyItemType = EmptyItemType::Weapon;
    eng::Ref<WeaponTypeIconControl> WeaponType;
    eng::Ref<eng::GameObject> IconStarAnchor;
    eng::Ref<eng::GameObject> HoleAnchor;
    // Asset paths of the star-strip and gem-hole-strip templates.
    std::string IconStarControlPrefab;
    std::string IconHoleControlPrefab;
    eng::Ref<Game::IconStarControl> IconStarControl;
    eng::Ref<Game::IconHoleControl> IconHoleControl;
    eng::Ref<eng::ui::Button> Button;
    eng::Ref<eng::ui::Button> CutBackButton;
    eng::Ref<eng::ui::Image> Icon;
    eng::Ref<eng::GameObject> FragmentIcon;
    eng::Ref<eng::ui::Image> RuneIcon;
    eng::Ref<eng::ui::Image> ColorFrame;
    eng::Ref<eng::ui::Text> Count;
    eng::Ref<eng::GameObject> CountObject;
    eng::Ref<eng::ui::Image> ElementImage;
    eng::Ref<eng::GameObject> LevelObject;
    bool isLikeItem = false;
    eng::Ref<eng::GameObject> LikeItem;
    eng::Ref<eng::GameObject> NewTextObj;
    eng::Ref<eng::GameObject> LockObject;
    eng::Ref<eng::GameObject> FlashAnimator;
    bool IsAlwaysShowCount = false;
    eng::Ref<eng::ui::Image> Remind;
    eng::Ref<eng::ui::Image> Remind_Card;
    eng::Ref<eng::GameObject> Compare;
    eng::Ref<eng::ui::Text> CompareValue;
    eng::Ref<eng::ui::Text> ItemLvText;
    eng::Ref<eng::GameObject> NameObject;
    eng::Ref<eng::ui::Text> Name;
    eng::Ref<eng::ui::Text> NameAndCount;
    eng::Ref<eng::ui::Text> Point;
    eng::Ref<eng::GameObject> Select;
    eng::Ref<eng::GameObject> PointGeted;
    eng::Ref<eng::GameObject> Disable;
    eng::Ref<eng::GameObject> Equiping;
    eng::Ref<eng::GameObject> Exclusive;
    std::vector<eng::Ref<eng::GameObject>> BgList;

    std::function<void()> PointDownAction;
    IconHandler OnCutBackClick;
    IconHandler OnDoubleClick;

    std::string_view TypeName() const override { return "ItemIconControl"; }
    void Awake() override;
    void Update() override;

    // ---- binding ----
    const std::shared_ptr<Game::ItemData>& ItemData() const { return _ItemData; }
    // Binds the item and refreshes every part.
    void SetItemData(std::shared_ptr<Game::ItemData> item);
    // A reward row of the server-table events.
    void SetRewardItemIcon(const RewardItem& reward);
    void ShowLevel();
    void RefreshCount();
    void ShowHideItemCount(bool show);
    void OnLockStageChange();
    bool IsDisable() const;
    void SetIsDisable(bool disable);
    void ShowBg(bool show);
    // Makes the icon an empty equipment slot; the bound item stays.
    void SetEmptyType(EmptyItemType kind);
    // Turns a bound pet or role into its fragments, with an effect.
    void ShowChangeFragment();

    // ---- clicks ----
    const IconHandler& OnClick() const { return _OnClick; }
    // Stores the click handler; the icon's button is enabled exactly while one is set.
    void SetOnClick(IconHandler handler);
    void SetMode(Mode mode);
    void SetCutBackButtonShowHide(bool show);
    void OnItemClick();
    void OnCutBackItemClick();
    // The default click handler: the information view that fits the icon's item.
    static void OnShowItemInfo(ItemIconControl* icon);
    // Empties the anchor and makes an item icon from the template under it; null (logged for `owner`) without an
    // anchor or when the template gives no icon.
    static ItemIconControl* MakeUnder(eng::GameObject* anchor, const std::string& prefab, std::string_view owner);
    void OnPointerDown(eng::ui::PointerEventData& data) override;
    void OnPointerUp(eng::ui::PointerEventData& data) override;
    // The cut-back button's press and release (registered on its press-and-release listener).
    void OnCutBackPointerDown();
    void OnCutBackPointerUp();

    bool IsPointerDownIcon() const { return _IsPointerDown_Icon; }
    bool IsPointerDownCutBack() const { return _IsPointerDown_CutBack; }

    // ---- picture helpers (each loads through the generic asset loader; callbacks on the main thread) ----
    static void GetItemIcon(const std::shared_ptr<ItemStaticData>& row, SpriteCallback done);
    static void GetItemIcon(const std::shared_ptr<ItemStaticData>& row, eng::ui::Image* image);
    static void GetItemIcon(const std::shared_ptr<ItemStaticData>& row,
                            std::function<void(std::shared_ptr<ItemStaticData>, std::optional<std::string>)> done);
    static void
    GetItemIconSprite(const std::shared_ptr<ItemStaticData>& row,
                      std::function<void(std::shared_ptr<ItemStaticData>, std::optional<std::string>)> done);
    // Nothing for a missing image or an empty path. With a guard the latest request for an image wins.
    static void GetIconSrpite(const std::string& path, eng::ui::Image* image,
                              const std::shared_ptr<IconAsyncControl>& guard = nullptr);
    static std::string EmptyIconPath(EmptyItemType kind);
    static void GetEmptyIconSprites(EmptyItemType kind, SpriteCallback done);
    static void GetEmptyIconSprites(EmptyItemType kind, eng::ui::Image* image);
    // "Icon/Item/UI00_IconBox_01BG_0n" for colour n - 1 in 0..5; empty for any other colour.
    static std::string IconBackgroundPath(int colour);
    static void GetIconBackgroundSprites(int colour, SpriteCallback done);
    static void GetIconBackgroundSprites(int colour, eng::ui::Image* image);
    // The element badge path; empty for None and any unknown element.
    static std::string GetIconElementSprites(int element);
    static void GetIconElementSprites(int element, eng::ui::Image* image,
                                      const std::shared_ptr<IconAsyncControl>& guard);
    static void GetIconElementSprites(int element, std::function<void(int, std::optional<std::string>)> done);

private:
    void RefreshStars(const ItemStaticData& row);
    void RefreshExclusive(const ItemStaticData& row);
    void RefreshElement(const ItemStaticData& row);
    void TriggerStep();
    static void LoadSprite(const std::string& path, SpriteCallback done);

    std::shared_ptr<Game::ItemData> _ItemData;
    IconHandler _OnClick;
    eng::Ref<eng::ui::EventTrigger> _CutBackEventTrigger;
    float LastClickTime = -1000.0f;
    bool _IsPointerDown_Icon = false;
    bool _IsPointerDown_CutBack = false;
    float _PointerDownTime = 0;
    eng::DateTime _NextTriggerTime;
};
ENG_RECORD_DECLARE(ItemIconControl)
ENG_REGISTER_COMPONENT(ItemIconControl)

} // namespace Game
