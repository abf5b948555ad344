/*
 * Shows one item entry on a UI icon, handles its clicks and held presses, and loads the pictures
 * it needs. SetItemData is the centre: it resets the icon, fills the parts from the entry and its
 * table row, starts the picture loads and sets the default click, so screens make their own
 * changes after it. The mode decides who runs the click handler: the button in normal use, or
 * pointer release and the per-frame repeat in Mode_Trigger. Pictures may arrive late, so the load
 * callbacks hold an eng::Ref and test it before touching the icon or image. The static helpers
 * turn an item, colour, element or empty slot into a path, and an empty path means no picture.
 */
#include "items/ItemIconControl.h"

#include "activities/data/RewardItem.h"
#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "core/TimeHelper.h"
#include "core/ui/UiAssetLoader.h"
#include "core/widgets/IconAsyncControl.h"
#include "core/widgets/IconStarControl.h"
#include "core/widgets/WidgetServices.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Listen.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "items/ItemControl.h"
#include "items/WeaponTypeIconControl.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/data/PetClassRefrenceStaticData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetStaticData.h"
#include "presentation/EffectControl.h"
#include "runes/data/RuneData.h"

namespace Game {

namespace {

void SetShown(eng::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
// Switches the whole object that carries the component, not the component alone. An unset
// reference is ignored, so prefabs may leave parts out.
template <class T> void SetShown(const eng::Ref<T>& part, bool shown) {
    if (T* p = part.Get()) p->gameObject().SetActive(shown);
}
void SetShown(const eng::Ref<eng::GameObject>& part, bool shown) {
    SetShown(part.Get(), shown);
}

// The interval between two repeats for how long the press has lasted.
float RepeatInterval(float heldSeconds) {
    // Each step speeds the repeat up: a press held for 1.5 seconds repeats every 0.5, one held for
    // 2.5 seconds every 0.1, and from 3 seconds on every 0.02.
    if (heldSeconds < 1.0f) return 1.0f;
    if (heldSeconds < 2.0f) return 0.5f;
    if (heldSeconds < 3.0f) return 0.1f;
    return 0.02f;
}

eng::DateTime Later(eng::DateTime from, float seconds) {
    return from + eng::TimeSpan::FromSeconds(static_cast<double>(seconds));
}

} // namespace

// Holds five colours, index 0 to 4. A caller has to check its colour number before indexing, since
// the background pictures go up to 5.
const std::vector<eng::Color>& ItemIconControl::QualityColors() {
    static const std::vector<eng::Color> colors{
        {1, 1, 1, 1}, {0, 1, 0, 1}, {0, 1, 1, 1}, {0.85f, 0, 1, 1}, {1, 0.85f, 0, 1}};
    return colors;
}

void ItemIconControl::Awake() {
    UiAssetLoader::ResetFont(&gameObject());
    eng::ui::Listen(Button, *this, &ItemIconControl::OnItemClick);
    // Reads the handler rather than just disabling, so a click set before Awake keeps its button
    // on.
    if (Button) Button->SetEnabled(static_cast<bool>(_OnClick));
    eng::ui::Listen(CutBackButton, *this, &ItemIconControl::OnCutBackItemClick);
}

// ---- binding ----

void ItemIconControl::SetItemData(std::shared_ptr<Game::ItemData> item) {
    _ItemData = std::move(item);
    // Ends any press in progress, so a hold begun on the old item does not go on repeating on the
    // new one. The player has to press again.
    _IsPointerDown_Icon = false;
    _IsPointerDown_CutBack = false;
    SetShown(Select, false);
    SetShown(NameObject, false);
    SetShown(Remind, false);
    SetShown(Remind_Card, false);

    const std::shared_ptr<ItemStaticData> row = _ItemData ? _ItemData->ItemStaticData() : nullptr;
    // Covers both no entry and an entry whose row is missing. The method returns before the
    // default click is set, so the button is turned off here while the old handler stays stored.
    if (!row) {
        SetShown(Icon, false);
        SetShown(RuneIcon, false);
        SetShown(ColorFrame, false);
        SetShown(CountObject, false);
        SetShown(Compare, false);
        if (Button) Button->SetEnabled(false);
        return;
    }
    const Game::ItemData& bound = *_ItemData;

    SetShown(NewTextObj, bound.IsNew);
    SetShown(FragmentIcon, row->IsFragmentItem());
    SetShown(LockObject, bound.IsLock);

    // The picture and its frame stay hidden until the load succeeds, so a row with no ICON, or a
    // failed load, does not show the previous item's picture.
    SetShown(Icon, false);
    SetShown(RuneIcon, false);
    SetShown(ColorFrame, false);
    if (!row->ICON.empty()) {
        eng::Ref<ItemIconControl> self(this);
        const std::string rowId = row->ID;
        LoadSprite(row->ICON, [self, rowId](std::optional<std::string> sprite) {
            ItemIconControl* icon = self.Get();
            if (!icon || !sprite || !icon->Icon) return;
            // A picture of an earlier binding that arrives late is dropped.
            const auto nowRow = icon->_ItemData ? icon->_ItemData->ItemStaticData() : nullptr;
            // Compares row ids rather than entries, so a rebind to another entry of the same item
            // still accepts the picture.
            if (!nowRow || nowRow->ID != rowId) return;
            icon->Icon->sprite = *sprite;
            SetShown(icon->Icon, true);
            SetShown(icon->ColorFrame, true);
        });
    }

    SetShown(LikeItem, bound.IsLikeItem);
    // This label uses GetCount, whereas the count label below uses the entry's Count.
    if (NameAndCount) NameAndCount->text = bound.Name() + " X " + std::to_string(bound.GetCount);
    if (Point) Point->text = std::to_string(bound.Point);
    // Has to follow the IsFragmentItem line above, which would otherwise hide the mark again for
    // these two kinds.
    if (row->IsUniversalRoleFragmentItem() || row->IsEquipFragment()) SetShown(FragmentIcon, true);

    // Sets only the frame's sprite. Whether the frame is visible depends on the icon load above.
    GetIconBackgroundSprites(row->Color, ColorFrame.Get());

    if (eng::ui::Text* count = Count.Get()) {
        // Counts of 0 and 1 give blank text, and blank text hides the label below even when
        // IsAlwaysShowCount is set.
        count->text = bound.Count >= 2 ? std::to_string(bound.Count) : std::string();
        // A limit of 0 counts as stackable; only a limit of 1 (or a negative one) does not. An
        // entry of 5 with limit 1 shows its count only through IsAlwaysShowCount or IsDKP.
        const bool stacks = row->STACK_LIMIT == 0 || row->STACK_LIMIT > 1;
        SetShown(CountObject, !count->text.empty() && (IsAlwaysShowCount || row->IsDKP() || stacks));
    }

    SetShown(Compare, false);
    RefreshElement(*row);
    SetShown(FlashAnimator, row->Color > 2);
    RefreshStars(*row);
    SetShown(Equiping, !bound.EquipRoleID.empty());
    RefreshExclusive(*row);
    if (WeaponType) WeaponType->SetData_Item(_ItemData);
    ShowLevel();
    // Every bind resets the click to the information view; screens set their own action after binding.
    SetOnClick(&ItemIconControl::OnShowItemInfo);
}

// Chooses the element sprite from the skill's type for skill items, and from the attribute row for
// the rest. A skill item without skill data is logged and keeps its earlier sprite.
void ItemIconControl::RefreshElement(const ItemStaticData& row) {
    if (row.IsSkillType()) {
        if (const auto skill = _ItemData->GetSkillStaticData()) {
            GetIconElementSprites(static_cast<int>(skill->Type()), ElementImage.Get(), nullptr);
        } else {
            eng::log::Error("{}_{} 被標記成技能卻找不到技能資料請檢察", _ItemData->Name(), _ItemData->StaticID());
        }
    } else {
        const auto attributes = _ItemData->AttributeData();
        const auto& attributeRow = attributes ? attributes->AttributeStaticData() : nullptr;
        // Without attribute data the element is 0, which has no picture path.
        const int element = attributeRow ? static_cast<int>(attributeRow->GetElement()) : 0;
        GetIconElementSprites(element, ElementImage.Get(), nullptr);
    }
    // A bound item icon never shows its element badge.
    SetShown(ElementImage, false);
}

// The star strip is built the first time an item with a StarLimit is bound, then reused for later
// binds.
void ItemIconControl::RefreshStars(const ItemStaticData& row) {
    if (row.StarLimit > 0) {
        if (!IconStarControl && IconStarAnchor && !IconStarControlPrefab.empty()) {
            eng::GameObject* anchor = IconStarAnchor.Get();
            // Empties the anchor so that the new strip is the only thing under it.
            for (eng::GameObject* child : anchor->Children())
                eng::Destroy(child);
            if (const auto source = UiAssetLoader::LoadTemplate(IconStarControlPrefab)) {
                if (eng::GameObject* strip = UiAssetLoader::InstantiateObject(*source, anchor)) {
                    IconStarControl.Reset(strip->GetComponent<Game::IconStarControl>());
                }
            }
        }
        // Tested again because the template, its copy or the component may be missing, in which
        // case no stars are drawn.
        if (IconStarControl) {
            // A pet entry takes its stars from its own class and pet rows, with 0 for a missing
            // row; other items use the fixed numbers in the item row.
            if (_ItemData->PetData) {
                const auto cls = _ItemData->PetData->PetClassRefrenceStaticData();
                const auto pet = _ItemData->PetData->PetStaticData();
                IconStarControl->SetData(cls ? cls->NowStars : 0, pet ? pet->StarLimit : 0);
            } else {
                IconStarControl->SetData(row.StarCount, row.StarLimit);
            }
        }
    } else if (IconStarControl) {
        // Clears a strip left from an earlier item, which would otherwise go on showing that
        // item's stars.
        IconStarControl->SetData(0, 0);
    }
}

void ItemIconControl::RefreshExclusive(const ItemStaticData& row) {
    // Hidden first, so the early return for items that are not equipment leaves no mark from the
    // last bind.
    SetShown(Exclusive, false);
    if (!row.IsEquipType()) return;
    std::shared_ptr<EquipClassStaticData> cls;
    if (_ItemData->EquipData) {
        cls = _ItemData->EquipData->EquipClassStaticData();
    } else {
        // An entry built from a table row alone, as for a reward, may have no EquipData, so the
        // class is looked up by the item's id.
        cls = EquipClassStaticData::GetStaticData(_ItemData->StaticID());
    }
    SetShown(Exclusive, cls && !cls->ExclusiveRole.empty());
}

void ItemIconControl::ShowLevel() {
    eng::GameObject* level = LevelObject.Get();
    if (!level) return;
    const auto row = _ItemData ? _ItemData->ItemStaticData() : nullptr;
    // The optional keeps "no level" apart from level 0: a level of 0 is shown as "0", while an
    // item without matching rune, equipment or pet data hides the badge.
    std::optional<int> value;
    if (row) {
        if (row->IsRune() && _ItemData->RuneData) {
            value = _ItemData->RuneData->Level;
        } else if (row->IsEquipType() && _ItemData->EquipData) {
            value = _ItemData->EquipData->Level;
        } else if (row->IsPetType() && _ItemData->PetData) {
            value = _ItemData->PetData->FeelLevel;
        }
    }
    level->SetActive(value.has_value());
    if (value && ItemLvText) ItemLvText->text = std::to_string(*value);
}

// Updates the text only. Unlike a bind it writes a count of 1 as "1", and it does not change
// whether the label is visible.
void ItemIconControl::RefreshCount() {
    if (Count && _ItemData) Count->text = std::to_string(_ItemData->Count);
}

void ItemIconControl::ShowHideItemCount(bool show) {
    SetShown(CountObject, show);
}

void ItemIconControl::OnLockStageChange() {
    if (_ItemData) SetShown(LockObject, _ItemData->IsLock);
}

// The object's own active flag is the only record of this state, so an icon without a Disable
// object always reports false.
bool ItemIconControl::IsDisable() const {
    return Disable && Disable->activeSelf();
}

void ItemIconControl::SetIsDisable(bool disable) {
    SetShown(Disable, disable);
}

void ItemIconControl::ShowBg(bool show) {
    for (const auto& bg : BgList)
        SetShown(bg, show);
}

void ItemIconControl::SetRewardItemIcon(const RewardItem& reward) {
    const auto row = ItemStaticData::GetStaticData(reward.ID);
    // An unknown reward id leaves the icon exactly as it was.
    if (!row) return;
    // The full bind comes first because it resets the picture, count and click; the reward's own
    // values are laid over it afterwards.
    SetItemData(std::make_shared<Game::ItemData>(row, 0, 0));
    if (!reward.Icon.empty()) GetIconSrpite(reward.IconFullName(), Icon.Get());
    if (Name) Name->text = row->ItemName();
    if (eng::ui::Text* count = Count.Get()) {
        // Replaces the bind's count rules: a reward of 1 hides the label, a reward of 3 shows "3",
        // and a treasure box gets blank text.
        count->text = row->IsTreasureBox() ? std::string() : std::to_string(reward.Count);
        SetShown(CountObject, count->text != "1");
    }
}

// Loads the slot's placeholder into Icon and hides the frame and reminders. It neither clears the
// bound entry nor makes Icon visible, so the caller sees to those.
void ItemIconControl::SetEmptyType(EmptyItemType kind) {
    NowEmptyItemType = kind;
    GetEmptyIconSprites(kind, Icon.Get());
    SetShown(ColorFrame, false);
    SetShown(Remind, false);
    SetShown(Remind_Card, false);
}

// Turns a bound pet or role icon into the fragments it converts to. The effect plays for any bound
// entry, but the icon changes only when the pet or role row is found.
void ItemIconControl::ShowChangeFragment() {
    if (!_ItemData) return;
    EffectControl::CreateEffectByPrefab(MiscSetting::Instance().FX_UI_ItemUP, eng::Vector3{}, eng::Quaternion::identity,
                                        &gameObject());
    const auto row = _ItemData->ItemStaticData();
    if (!row) return;
    std::string fragmentId;
    int fragmentCount = 0;
    if (row->IsPetType()) {
        // For pet and role items the row's Value is the id in the pet or character table.
        const auto pet = PetStaticData::GetPetStaticData(row->Value);
        if (!pet) return;
        fragmentId = pet->FragmentID;
        fragmentCount = pet->FragmentRoutine;
    } else if (row->IsRoleType()) {
        const auto character = CharacterStaticData::GetStaticData(row->Value);
        if (!character) return;
        fragmentId = character->FragmentID;
        fragmentCount = character->FragmentRoutine;
    } else {
        return;
    }
    auto fragment = std::make_shared<Game::ItemData>(ItemStaticData::GetStaticData(fragmentId), 0, 0);
    // When the item table lacks the fragment, the entry has no id of its own, so the wanted id is
    // written into it.
    if (fragment->StaticID().empty()) fragment->ChangeStaticID(fragmentId);
    fragment->Count = fragmentCount;
    // A complete rebind, so it also clears the selection and puts the click back to the
    // information view.
    SetItemData(std::move(fragment));
}

// ---- clicks ----

void ItemIconControl::SetOnClick(IconHandler handler) {
    // An empty handler is allowed and turns the button off.
    _OnClick = std::move(handler);
    if (Button) Button->SetEnabled(static_cast<bool>(_OnClick));
}

// Leaves at most one icon under an anchor: the old children are destroyed before the new copy is
// made, even if that copy then fails. Failures are logged under the owner's name and give null, so
// callers must test the result.
ItemIconControl* ItemIconControl::MakeUnder(eng::GameObject* anchor, const std::string& prefab,
                                            std::string_view owner) {
    if (!anchor) {
        eng::log::Error("{}: no anchor for the item icon", owner);
        return nullptr;
    }
    for (eng::GameObject* child : anchor->Children())
        eng::Destroy(child);
    eng::GameObject* copy = UiAssetLoader::InstantiateUnder(prefab, anchor);
    auto* icon = copy ? copy->GetComponent<ItemIconControl>() : nullptr;
    if (!icon) eng::log::Error("{}: the item icon template '{}' gave no icon", owner, prefab);
    return icon;
}

void ItemIconControl::OnShowItemInfo(ItemIconControl* icon) {
    if (icon) ItemControl::ShowItemInfo(icon->_ItemData);
}

// The first click of a pair still runs the single click, because there is no wait to see whether a
// second follows. A second click within DoubleClickSeconds runs OnDoubleClick instead, and so does
// a third that is just as quick, since the time is updated on every click.
void ItemIconControl::OnItemClick() {
    const float now = static_cast<float>(eng::Time::time());
    if (OnDoubleClick && now - LastClickTime < DoubleClickSeconds) {
        OnDoubleClick(this);
    } else if (_OnClick && _NowMode != Mode::Mode_Trigger) {
        _OnClick(this);
    }
    LastClickTime = now;
}

void ItemIconControl::OnCutBackItemClick() {
    if (OnCutBackClick) OnCutBackClick(this);
}

void ItemIconControl::SetMode(Mode mode) {
    eng::ui::Button* cutBack = CutBackButton.Get();
    // Without a cut-back button the mode is not changed at all, so the icon cannot enter
    // Mode_Trigger.
    if (!cutBack) return;
    _NowMode = mode;
    if (mode == Mode::Mode_Trigger) {
        cutBack->gameObject().SetActive(true);
        eng::ui::EventTrigger* trigger = cutBack->gameObject().GetComponent<eng::ui::EventTrigger>();
        // The entries are added only when the trigger is created. Switching modes back and forth
        // therefore does not register them twice, which would double the calls.
        if (!trigger) {
            trigger = cutBack->gameObject().AddComponent<eng::ui::EventTrigger>();
            eng::Ref<ItemIconControl> self(this);
            trigger->AddEntry(eng::ui::EventKind::PointerDown, [self](eng::ui::PointerEventData&) {
                if (ItemIconControl* icon = self.Get()) icon->OnCutBackPointerDown();
            });
            trigger->AddEntry(eng::ui::EventKind::PointerUp, [self](eng::ui::PointerEventData&) {
                if (ItemIconControl* icon = self.Get()) icon->OnCutBackPointerUp();
            });
        }
        _CutBackEventTrigger.Reset(trigger);
    } else {
        cutBack->gameObject().SetActive(false);
    }
}

void ItemIconControl::SetCutBackButtonShowHide(bool show) {
    // A button hidden while pressed may never get its release, so the hold is ended here.
    _IsPointerDown_CutBack = false;
    SetShown(CutBackButton, show);
}

void ItemIconControl::OnPointerDown(eng::ui::PointerEventData&) {
    // Hold tracking depends on the cut-back button being present; PointDownAction runs either way.
    if (eng::ui::Button* cutBack = CutBackButton.Get()) {
        _PointerDownTime = 0;
        _IsPointerDown_Icon = true;
        // The first repeat comes one second after the press, so a short tap gives only the call
        // made on release.
        _NextTriggerTime = Later(TimeHelper::NowTime(), 1.0f);
        // While the icon is held, the button's image lets the pointer through; OnPointerUp turns
        // it back on.
        if (auto* image = cutBack->gameObject().GetComponent<eng::ui::Image>()) image->raycastTarget = false;
    }
    if (PointDownAction) PointDownAction();
}

void ItemIconControl::OnPointerUp(eng::ui::PointerEventData& data) {
    // A release that ends a drag does not count as a click. A release after a long hold does, and
    // adds one call to the repeats already made.
    if (!data.dragging && _NowMode == Mode::Mode_Trigger && _OnClick) _OnClick(this);
    if (eng::ui::Button* cutBack = CutBackButton.Get()) {
        _IsPointerDown_Icon = false;
        _PointerDownTime = 0;
        if (auto* image = cutBack->gameObject().GetComponent<eng::ui::Image>()) image->raycastTarget = true;
    }
}

void ItemIconControl::OnCutBackPointerDown() {
    _PointerDownTime = 0;
    _IsPointerDown_CutBack = true;
    // Unlike the icon's press, this is due at once: the next Update makes the first call, the
    // second follows about a second later, and then the interval shrinks.
    _NextTriggerTime = TimeHelper::NowTime();
}

void ItemIconControl::OnCutBackPointerUp() {
    _IsPointerDown_CutBack = false;
    _PointerDownTime = 0;
}

void ItemIconControl::Update() {
    TriggerStep();
}

void ItemIconControl::TriggerStep() {
    if (_NowMode != Mode::Mode_Trigger || !(_IsPointerDown_Icon || _IsPointerDown_CutBack)) return;
    // Unscaled time keeps the hold growing when the game's time scale is slowed or set to 0.
    _PointerDownTime += eng::Time::unscaledDeltaTime();
    const float interval = RepeatInterval(_PointerDownTime);
    const eng::DateTime now = TimeHelper::NowTime();
    // An icon press is first due at 1.0 seconds. The interval is then 0.5, so the next calls come
    // at about 1.5 and 2.0, and after that every 0.1.
    if (_NextTriggerTime > now) return;
    if (_IsPointerDown_Icon && _OnClick) _OnClick(this);
    // The flag is read after the icon's handler has run, so a rebind made in that handler also
    // stops this call.
    if (_IsPointerDown_CutBack && OnCutBackClick) OnCutBackClick(this);
    // Counted from now and not from the missed time, so a slow frame causes one call rather than a
    // burst. Repeats cannot outrun the frame rate: at 30 frames a second the 0.02 interval gives
    // one call per frame.
    _NextTriggerTime = Later(now, interval);
}

// ---- picture helpers ----

void ItemIconControl::LoadSprite(const std::string& path, SpriteCallback done) {
    if (path.empty()) {
        if (done) done(std::nullopt);
        return;
    }
    ClientServices::Current().Get<SpriteLoader>().Load(path, std::move(done));
}

void ItemIconControl::GetItemIcon(const std::shared_ptr<ItemStaticData>& row, SpriteCallback done) {
    LoadSprite(row ? row->ICON : std::string(), std::move(done));
}

void ItemIconControl::GetItemIcon(const std::shared_ptr<ItemStaticData>& row, eng::ui::Image* image) {
    if (!row || !image) return;
    eng::Ref<eng::ui::Image> target(image);
    // A failed load leaves the image's current sprite in place, and an image destroyed in the
    // meantime is skipped.
    LoadSprite(row->ICON, [target](std::optional<std::string> sprite) {
        if (sprite && target) target->sprite = *sprite;
    });
}

void ItemIconControl::GetItemIcon(
    const std::shared_ptr<ItemStaticData>& row,
    std::function<void(std::shared_ptr<ItemStaticData>, std::optional<std::string>)> done) {
    GetItemIconSprite(row, std::move(done));
}

// Hands the row back with the sprite, so one callback can serve several loads and tell them apart.
// A null row still gets its answer, with no sprite.
void ItemIconControl::GetItemIconSprite(
    const std::shared_ptr<ItemStaticData>& row,
    std::function<void(std::shared_ptr<ItemStaticData>, std::optional<std::string>)> done) {
    LoadSprite(row ? row->ICON : std::string(), [row, done = std::move(done)](std::optional<std::string> sprite) {
        if (done) done(row, std::move(sprite));
    });
}

void ItemIconControl::GetIconSrpite(const std::string& path, eng::ui::Image* image,
                                    const std::shared_ptr<IconAsyncControl>& guard) {
    IconAsyncControl::LoadIcon(path, image, guard);
}

std::string ItemIconControl::EmptyIconPath(EmptyItemType kind) {
    switch (kind) {
    case EmptyItemType::Weapon:
        return "Icon/Icon_Menu/UI21_Equip_T01";
    case EmptyItemType::Clothes:
        return "Icon/Icon_Menu/UI21_Equip_T02";
    case EmptyItemType::Jewelry_1:
        return "Icon/Icon_Menu/UI21_Equip_T03";
    case EmptyItemType::Jewelry_2:
        return "Icon/Icon_Menu/UI21_Equip_T04";
    case EmptyItemType::Pet:
        return "Icon/Icon_Menu/UI21_Equip_T05";
    }
    // Reached by a kind outside the cases above; the empty path then loads nothing.
    return std::string();
}

void ItemIconControl::GetEmptyIconSprites(EmptyItemType kind, SpriteCallback done) {
    LoadSprite(EmptyIconPath(kind), std::move(done));
}

void ItemIconControl::GetEmptyIconSprites(EmptyItemType kind, eng::ui::Image* image) {
    if (!image) return;
    eng::Ref<eng::ui::Image> target(image);
    LoadSprite(EmptyIconPath(kind), [target](std::optional<std::string> sprite) {
        if (sprite && target) target->sprite = *sprite;
    });
}

// Colours count from 0 but the picture names from 1: colour 0 ends in 01 and colour 5 in 06.
// Anything outside 0 to 5 gives no path, so an image keeps the sprite it has.
std::string ItemIconControl::IconBackgroundPath(int colour) {
    if (colour < 0 || colour > 5) return std::string();
    return "Icon/Item/UI00_IconBox_01BG_0" + std::to_string(colour + 1);
}

void ItemIconControl::GetIconBackgroundSprites(int colour, SpriteCallback done) {
    LoadSprite(IconBackgroundPath(colour), std::move(done));
}

void ItemIconControl::GetIconBackgroundSprites(int colour, eng::ui::Image* image) {
    if (!image) return;
    eng::Ref<eng::ui::Image> target(image);
    LoadSprite(IconBackgroundPath(colour), [target](std::optional<std::string> sprite) {
        if (sprite && target) target->sprite = *sprite;
    });
}

// The picture numbers do not follow the element numbers (1 is 80, 4 is 10), so each pair is
// written out. Element 0 and unknown numbers have no picture.
std::string ItemIconControl::GetIconElementSprites(int element) {
    switch (element) {
    case 1:
        return "Icon/Item/ability/UI00_Icon_attr_80";
    case 2:
        return "Icon/Item/ability/UI00_Icon_attr_50";
    case 3:
        return "Icon/Item/ability/UI00_Icon_attr_60";
    case 4:
        return "Icon/Item/ability/UI00_Icon_attr_10";
    case 5:
        return "Icon/Item/ability/UI00_Icon_attr_20";
    case 6:
        return "Icon/Item/ability/UI00_Icon_attr_30";
    case 7:
        return "Icon/Item/ability/UI00_Icon_attr_40";
    case 8:
        return "Icon/Item/ability/UI00_Icon_attr_70";
    default:
        return std::string();
    }
}

void ItemIconControl::GetIconElementSprites(int element, eng::ui::Image* image,
                                            const std::shared_ptr<IconAsyncControl>& guard) {
    GetIconSrpite(GetIconElementSprites(element), image, guard);
}

// Passes the element back with the sprite, so replies that arrive in another order can still be
// matched.
void ItemIconControl::GetIconElementSprites(int element, std::function<void(int, std::optional<std::string>)> done) {
    LoadSprite(GetIconElementSprites(element), [element, done = std::move(done)](std::optional<std::string> sprite) {
        if (done) done(element, std::move(sprite));
    });
}

// Registers the widget references, prefab names and display settings. Run-time state such as the
// bound entry, the click handlers and the press flags is left out.
ENG_RECORD_DEFINE(ItemIconControl, ENG_FIELD(WeaponType), ENG_FIELD(IconStarAnchor), ENG_FIELD(HoleAnchor),
                  ENG_FIELD(IconStarControlPrefab), ENG_FIELD(IconHoleControlPrefab), ENG_FIELD(IconStarControl),
                  ENG_FIELD(IconHoleControl), ENG_FIELD(Button), ENG_FIELD(CutBackButton), ENG_FIELD(Icon),
                  ENG_FIELD(FragmentIcon), ENG_FIELD(RuneIcon), ENG_FIELD(ColorFrame), ENG_FIELD(Count),
                  ENG_FIELD(CountObject), ENG_FIELD(ElementImage), ENG_FIELD(LevelObject), ENG_FIELD(isLikeItem),
                  ENG_FIELD(LikeItem), ENG_FIELD(NewTextObj), ENG_FIELD(LockObject), ENG_FIELD(FlashAnimator),
                  ENG_FIELD(IsAlwaysShowCount), ENG_FIELD(Remind), ENG_FIELD(Remind_Card), ENG_FIELD(Compare),
                  ENG_FIELD(CompareValue), ENG_FIELD(ItemLvText), ENG_FIELD(NameObject), ENG_FIELD(Name),
                  ENG_FIELD(NameAndCount), ENG_FIELD(Point), ENG_FIELD(Select), ENG_FIELD(PointGeted),
                  ENG_FIELD(Disable), ENG_FIELD(Equiping), ENG_FIELD(Exclusive), ENG_FIELD(BgList))

} // namespace Game
