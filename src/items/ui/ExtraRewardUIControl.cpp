/*
 * Loads a reward popup, reveals its items through a coroutine and gives control back to the caller
 * through a close callback. ShowPanel is the static entry: once the template has loaded, it copies
 * it under the top canvas and calls Show, which sets the titles and passes the items, merged or
 * not, to ShowItem. ShowItem parks the old icons and starts Reveal, which prefers a cached icon to
 * a new one. A background tap reaches the running coroutine through _ShowSpeed alone. IsShow and
 * HidePanel keep no pointer to a popup; they search the children of the top canvas.
 */
#include "items/ui/ExtraRewardUIControl.h"

#include <algorithm>
#include <climits>

#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Listen.h"
#include "items/IconCache.h"
#include "items/ItemControl.h"
#include "items/ItemIconControl.h"
#include "items/ItemOrder.h"
#include "items/data/ItemData.h"
#include "items/data/ItemHelper.h"
#include "items/data/ItemStaticData.h"
#include "presentation/EffectControl.h"

namespace Game {

namespace {

// Looks at direct children in sibling order. With two popups open the earlier sibling is found,
// not the newer one that ShowPanel moved to the end.
ExtraRewardUIControl* FirstPopup(bool activeOnly) {
    CanvasControl* canvas = CanvasControl::TopCanva();
    if (!canvas) return nullptr;
    for (eng::GameObject* child : canvas->gameObject().Children()) {
        auto* popup = child->GetComponent<ExtraRewardUIControl>();
        // A closed popup can still be listed as a child while its destruction is pending, so such
        // objects are passed over.
        if (!popup || child->IsDestroyRequested()) continue;
        if (activeOnly && !child->activeInHierarchy()) continue;
        return popup;
    }
    return nullptr;
}

// The member is emptied before the call, so a callback that comes back here finds nothing to run,
// and the running function lives in a local even if its owner goes away. The explicit null is
// needed because a moved-from std::function has an unspecified state.
void RunOnce(std::function<void()>& callback) {
    auto run = std::move(callback);
    callback = nullptr;
    if (run) run();
}

} // namespace

void ExtraRewardUIControl::OnAwake() {
    Listen(OkButton, &ExtraRewardUIControl::OnClose);
    Listen(PanelButton, &ExtraRewardUIControl::OnPanelClick);
}

void ExtraRewardUIControl::ShowPanel(const std::string& title, const ItemRecords& items,
                                     std::function<void()> closeCallback, bool merge) {
    // Null records do not count as items: a list of two null pointers is treated like an empty
    // one, and nothing is loaded.
    const bool any = std::any_of(items.begin(), items.end(), [](const auto& item) { return item != nullptr; });
    if (!any) {
        if (closeCallback) closeCallback();
        return;
    }
    auto request = UiAssetLoader::LoadTemplateAsync(Name);
    // The request owns this callback until it completes, so the callback holds the request only weakly.
    std::weak_ptr<eng::ResourceRequest> pending = request;
    // Title and items are captured by copy because the load may finish after the caller's
    // references have ended. The lambda is mutable so that the close callback can be moved on to
    // Show.
    request->OnCompleted([pending, title, items, closeCallback = std::move(closeCallback), merge]() mutable {
        // Callers continue their flow from the close callback, so a popup that cannot be shown still calls it.
        const auto done = pending.lock();
        auto source = done ? done->Get<eng::Template>() : nullptr;
        CanvasControl* canvas = CanvasControl::TopCanva();
        eng::GameObject* copy =
            source && canvas ? UiAssetLoader::InstantiateObject(*source, &canvas->gameObject()) : nullptr;
        ExtraRewardUIControl* popup = copy ? copy->GetComponent<ExtraRewardUIControl>() : nullptr;
        if (!popup) {
            eng::log::Error("reward popup {} could not be shown ({}); going on without it", Name,
                            !source   ? "template did not load"
                            : !canvas ? "no canvas"
                                      : "no popup on the template");
            // The copy already sits under the canvas when its popup component turns out to be
            // missing, so it has to be removed here.
            if (copy) eng::Destroy(copy);
            if (closeCallback) closeCallback();
            return;
        }
        copy->SetAsLastSibling();
        popup->Show(title, items, std::move(closeCallback), merge);
    });
}

// All three title texts are written because the layout is not chosen until Reveal. Merging comes
// before that choice, so 20 records that merge into 4 lines are shown in the Normal layout.
void ExtraRewardUIControl::Show(const std::string& title, const ItemRecords& items, std::function<void()> closeCallback,
                                bool merge) {
    CloseCallback = std::move(closeCallback);
    if (TitleText) TitleText->text = title;
    if (TitleBigText) TitleBigText->text = title;
    if (TitleScrollText) TitleScrollText->text = title;
    ShowItem(merge ? MergeItems(items) : items);
}

ExtraRewardUIControl::ItemRecords ExtraRewardUIControl::MergeItems(const ItemRecords& items) {
    return ItemHelper::MergeRewardLines(items);
}

// The limits are inclusive: 4 items give Normal, 5 and 18 give Big, 19 gives Scroll.
ExtraRewardUIControl::Layout ExtraRewardUIControl::LayoutFor(std::size_t count) {
    if (count <= 4) return Layout::Normal;
    if (count <= 18) return Layout::Big;
    return Layout::Scroll;
}

eng::GameObject* ExtraRewardUIControl::ContainerOf(Layout layout) const {
    switch (layout) {
    case Layout::Normal:
        return ItemParent.Get();
    case Layout::Big:
        return ItemParent_Big.Get();
    case Layout::Scroll:
        return ItemParent_Scroll.Get();
    }
    return nullptr;
}

void ExtraRewardUIControl::ShowItem(const ItemRecords& items) {
    IconCache::Park(ItemList, CacheList);
    // A reveal that is still running is stopped before the next one starts, so two coroutines
    // never add to ItemList side by side.
    StopAllCoroutines();
    StartCoroutine(Reveal(ItemOrder::RewardOrder(items)));
}

ItemIconControl* ExtraRewardUIControl::GetItemByCache() {
    return IconCache::Take(CacheList);
}

// Returns null for an empty path, a failed load or copy, or a template without the icon component.
// Reveal then leaves that item out and carries on with the next.
ItemIconControl* ExtraRewardUIControl::NewIcon(eng::GameObject* container) {
    if (ItemPrefab.empty()) return nullptr;
    const auto source = UiAssetLoader::LoadTemplate(ItemPrefab);
    if (!source) return nullptr;
    // A layout whose container is not bound still gets its icons, placed directly under the popup.
    eng::GameObject* copy = UiAssetLoader::InstantiateObject(*source, container ? container : &gameObject());
    if (!copy) return nullptr;
    copy->SetAsLastSibling();
    auto* icon = copy->GetComponent<ItemIconControl>();
    if (!icon) {
        eng::log::Error("item icon template {} has no item icon", ItemPrefab);
        eng::Destroy(copy);
    }
    return icon;
}

// The list is taken by value because the coroutine outlives the ShowItem call that started it; a
// reference to that temporary would dangle after the first yield.
eng::Routine ExtraRewardUIControl::Reveal(ItemRecords items) {
    revealing_ = true;
    // Restores the configured delay, since a tap during an earlier reveal leaves _ShowSpeed at 0.
    _ShowSpeed = ShowSpeed;
    const Layout layout = LayoutFor(items.size());
    if (NormalObject) NormalObject->SetActive(layout == Layout::Normal);
    if (BigObject) BigObject->SetActive(layout == Layout::Big);
    if (ScrollObject) ScrollObject->SetActive(layout == Layout::Scroll);
    eng::GameObject* container = ContainerOf(layout);
    if (!GameControl::IsPauseGame() && OkButton) OkButton->interactable = false;

    const MiscSetting& settings = MiscSetting::Instance();
    for (const auto& item : items) {
        if (!item) continue;
        ItemIconControl* icon = GetItemByCache();
        if (!icon) icon = NewIcon(container);
        if (icon) {
            icon->gameObject().SetName(item->StaticID());
            icon->gameObject().SetActive(true);
            icon->SetItemData(item);
            ItemList.emplace_back(icon);
            // Quality 2 and above takes the gold effect, 0 and 1 the plain one, and a negative
            // quality an empty path. The mixed conditional yields a temporary string, which the
            // const reference keeps alive for the call below.
            const int colour = item->GetQuality();
            const std::string& effect =
                colour >= 2 ? settings.Fx_GetItem_Gold : (colour >= 0 ? settings.Fx_GetItem : std::string());
            EffectControl::CreateEffectByPrefab(effect, eng::Vector3{}, eng::Quaternion::identity, &icon->gameObject());
        }
        // Wait the reveal delay in game time, at least one frame; a tap (delay 0) leaves one icon per frame, and a
        // paused game does not wait at all.
        if (!GameControl::IsPauseGame()) {
            // The yield comes before the test, which guarantees the one frame. _ShowSpeed is read
            // again on each pass, so a tap also cuts short the wait in progress: at 0.1 s of a 0.3
            // s delay, the test becomes 0.1 < 0 and the loop ends.
            const double start = eng::Time::time();
            do {
                co_yield nullptr;
            } while (!GameControl::IsPauseGame() && eng::Time::time() - start < _ShowSpeed);
        }
    }
    UiAssetLoader::ResetFont(&gameObject());
    // Done without asking about the pause, because the game may have been paused or resumed since
    // the button was disabled.
    if (OkButton) OkButton->interactable = true;
    revealing_ = false;
}

bool ExtraRewardUIControl::IsShow() {
    return FirstPopup(true) != nullptr;
}

void ExtraRewardUIControl::HidePanel() {
    // Unlike IsShow, this also reaches a popup whose object is inactive.
    if (ExtraRewardUIControl* popup = FirstPopup(false)) popup->OnClose();
}

void ExtraRewardUIControl::OnClose() {
    if (closed_) return;
    // Set before the callback runs. A callback that calls HidePanel can find this same popup,
    // which is not yet marked for destruction, and the flag makes that second OnClose return at
    // once.
    closed_ = true;
    // The popup is still on the canvas during the callback, so IsShow called from there can still
    // report it.
    RunOnce(CloseCallback);
    gameObject().SetActive(false);
    eng::Destroy(&gameObject());
}

void ExtraRewardUIControl::OnPanelClick() {
    _ShowSpeed = 0;
}

void ExtraRewardUIControl::OnShowItemInfo(ItemIconControl* icon) {
    if (icon) ItemControl::ShowItemInfo(icon->ItemData());
}

void ExtraRewardUIControl::SetBoxImage(const std::string& closed, const std::string& open, const std::string& lid) {
    if (Box) Box->sprite = closed;
    if (Box_open) Box_open->sprite = open;
    if (Box_close) Box_close->sprite = lid;
}

ENG_RECORD_DEFINE(ExtraRewardUIControl, ENG_FIELD(ShowSpeed), ENG_FIELD(Box), ENG_FIELD(Box_open), ENG_FIELD(Box_close),
                  ENG_LISTED_FIELDS(GC_EXTRA_REWARD_UI_CONTROL_FIELDS))

} // namespace Game
