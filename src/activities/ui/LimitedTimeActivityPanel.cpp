/*
 * Opens and fills the page of one limited-time activity. ShowPanel sets the activity on the panel,
 * then SetData loads the art, gathers the help pages and picks the item view or the point view by
 * the activity's type. Update runs apart from that and rewrites the countdown about once a second.
 * Help and bonus share one overlay, where isBonus decides what a click does; that overlay and the
 * point list hide the lobby's top bar while open. NowActivity is the state the rest depends on, so
 * SetData, Update and RefreshItems do nothing until it is set.
 */
#include "activities/ui/LimitedTimeActivityPanel.h"

#include <utility>

#include "account/model/AccountManager.h"
#include "activities/ActivityGroupSetting.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/data/PointActivityStaticData.h"
#include "activities/ui/DayActivityPanel.h"
#include "challenges/data/Screens.h"
#include "content/FileSystem.h"
#include "content/LocalizationImage.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/ui/LobbyToolBarTitleControl.h"
#include "core/ui/ShowObject.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "guilds/data/PlayerPVETotalPoint.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "shops/data/Screens.h"

namespace Game {

ENG_RECORD_DEFINE(LimitedTimeActivityPanel, ENG_LISTED_FIELDS(GC_LIMITED_TIME_ACTIVITY_PANEL_FIELDS))

namespace {
// The first owned item of the id with a count above 0, or none.
std::shared_ptr<ItemData> Owned(const std::string& id) {
    // An empty id, or no item manager, ends as "not owned", so callers can pass the id of an
    // unused slot.
    ItemManager* items = id.empty() ? nullptr : LimitedTimeActivityPanel::Manager<ItemManager>();
    auto item = items ? items->GetItemByID(id) : nullptr;
    return item && item->Count > 0 ? item : nullptr;
}
} // namespace

void LimitedTimeActivityPanel::ShowPanel(std::shared_ptr<ActivityStaticData> inActivity,
                                         std::function<void(LimitedTimeActivityPanel*)> inCallback) {
    LobbyPanelOpener::Open<LimitedTimeActivityPanel>(
        [inActivity, inCallback = std::move(inCallback)](LimitedTimeActivityPanel* panel) {
            if (panel) {
                // Set before the title, the callback and SetData, since SetData returns at once
                // without an activity. The callback therefore sees the activity already set, but
                // the views not yet filled for it.
                panel->NowActivity = inActivity;
                if (auto* title = panel->gameObject().GetComponent<LobbyToolBarTitleControl>()) {
                    title->TitleID = inActivity ? inActivity->Name : std::string();
                    title->OnShow();
                }
            }
            if (inCallback) inCallback(panel);
            if (panel) panel->SetData();
        },
        [inActivity](std::function<void(LimitedTimeActivityPanel*)> reopened) {
            // Reopening goes through ShowPanel again with the captured activity, so title and data
            // are rebuilt rather than kept from the earlier visit.
            ShowPanel(inActivity, std::move(reopened));
        });
}

void LimitedTimeActivityPanel::OnAwake() {
    Listen(InfoButton, &LimitedTimeActivityPanel::OnInfoButton);
    Listen(BonusButton, &LimitedTimeActivityPanel::OnBonusButton);
    Listen(InfoPanelButton, &LimitedTimeActivityPanel::OnInfoPanelClick);
    Listen(StoreButton, &LimitedTimeActivityPanel::OnStoreButton);
    Listen(ChangeButton, &LimitedTimeActivityPanel::OnChangeButton);
    Listen(PointListButton, &LimitedTimeActivityPanel::OnPointListButton);
    Listen(PointListCloseButton, &LimitedTimeActivityPanel::OnPointListClose);
    Listen(EnterButton, &LimitedTimeActivityPanel::OnEnterButton);
    if (ItemListUIControl)
        ItemListUIControl->DisplayEvent = [](ItemIconControl* icon, int) {
            if (icon) icon->SetMode(ItemIconControl::Mode::Mode_Normal);
        };
}

void LimitedTimeActivityPanel::OnEnable() {
    // Brings the item counts up to date when the page is enabled again. The point views are not
    // refreshed here and keep what SetData last gave them.
    if (NowActivity && NowActivity->Type == ActivityStaticData::ActivityItemType) RefreshItems();
}

void LimitedTimeActivityPanel::SetData() {
    if (!NowActivity) return;
    const ActivityStaticData& row = *NowActivity;
    LoadArt(row.BannerImg, Background);
    LoadArt(row.BackgroundRoleImg, Bg_Role);
    if (Bg_Logo) ItemIconControl::GetIconSrpite(LocalizationImage::Get(row.BackgroundLogoImg), Bg_Logo.Get());
    InfoPanelImageList.clear();
    // Unset pages and pages without a localized image are skipped, so the list has no gaps: with
    // only InfoPNG1 and InfoPNG3 set, they become pages 0 and 1. This must run before OnInfoButton
    // below, which shows the first entry.
    for (const std::string* png : {&row.InfoPNG1, &row.InfoPNG2, &row.InfoPNG3, &row.InfoPNG4}) {
        const std::string image = png->empty() ? std::string() : LocalizationImage::Get(*png);
        if (!image.empty()) InfoPanelImageList.push_back(image);
    }
    if (row.Type == ActivityStaticData::ActivityItemType) {
        ShowItemView();
    } else if (row.Type == ActivityStaticData::ActivityPointType) {
        const auto ids = row.DKPItemList();
        // Only the first id of the list counts as the point item. Without an id, or with none
        // owned, the view is shown as not owned with 0 points.
        PointItemData = Owned(ids.empty() ? std::string() : ids.front());
        ShowPointView(PointItemData != nullptr, PointItemData ? PointItemData->Count : 0);
    } else if (row.Type == ActivityStaticData::GuildBossType) {
        const ActivityManager* activities = Manager<ActivityManager>();
        const auto record = activities ? activities->PlayerPVETotalPoint : nullptr;
        ShowPointView(record != nullptr, record ? record->Score : 0);
    }
    eng::StoredSettings& stored = eng::StoredSettings::Instance();
    // The setting holds a single id, so opening A, then B, then A again brings the help up each
    // time, while opening A twice in a row does so once. The id is stored even when the activity
    // has no help pages.
    if (stored.GetString(NowActivityIDKey) != row.ID) {
        OnInfoButton();
        stored.SetString(NowActivityIDKey, row.ID);
    }
}

void LimitedTimeActivityPanel::LoadArt(const std::string& inPath, eng::Ref<eng::GameObject> inHolder) {
    if (inPath.empty() || !inHolder) return;
    FileSystem* files = FileSystem::Instance();
    if (!files) return;
    files->LoadGameObjectAsync(inPath, [inPath, inHolder](std::shared_ptr<const eng::Template> art) {
        if (!art) {
            eng::log::Error("{} not found! Create failed.", inPath);
            return;
        }
        // The load finishes later, so the holder is looked up again here and may be gone by then.
        eng::GameObject* holder = inHolder.Get();
        if (!holder) return;
        const std::string& name = art->root().name;
        eng::GameObject* current = holder->Children().empty() ? nullptr : holder->Children().front();
        if (current && current->name() == name) return;
        if (current) {
            // Hidden as well as destroyed, so the old art does not show beside the new one however
            // late the destruction takes effect.
            current->SetActive(false);
            eng::Destroy(*current);
        }
        eng::GameObject* made = FileSystem::InstantiateObject(art.get());
        if (!made) return;
        // The name check above compares against this name on the next load; without it the same
        // art could be built again.
        made->SetName(name);
        made->SetParent(holder, false);
        made->transform().localScale = {1, 1, 1};
        // The art must be the first child, because the next load looks only at the front child to
        // find what to keep or replace.
        made->SetAsFirstSibling();
    });
}

void LimitedTimeActivityPanel::ShowItemView() {
    Show(ItemType, true);
    Show(PointType, false);
    RefreshItems();
}

void LimitedTimeActivityPanel::RefreshItems() {
    if (!NowActivity) return;
    const auto ids = NowActivity->DKPItemList();
    const eng::Ref<eng::ui::Image> images[] = {ItemImage1, ItemImage2, ItemImage3};
    const eng::Ref<eng::ui::Text> counts[] = {ItemCountText1, ItemCountText2, ItemCountText3};
    std::shared_ptr<ItemData>* owned[] = {&ItemData1, &ItemData2, &ItemData3};
    // Slots beyond the id list get an empty id: with two ids, the third slot loses its item and
    // shows "0", while its image stays as it was.
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string id = k < ids.size() ? ids[k] : std::string();
        if (images[k] && !id.empty())
            if (const auto item = ItemStaticData::GetStaticData(id))
                ItemIconControl::GetIconSrpite(item->ICON, images[k].Get());
        *owned[k] = Owned(id);
        if (counts[k]) counts[k]->text = *owned[k] ? std::to_string((*owned[k])->Count) : "0";
    }
}

// Fills the point view for both point items and guild points. NowActivity must be set, which
// SetData has checked. When owned is false the points are ignored: the count reads "0" and no rung
// counts as reached.
void LimitedTimeActivityPanel::ShowPointView(bool owned, long long points) {
    Show(ItemType, false);
    Show(PointType, true);
    const std::string& id = NowActivity->ID;
    // The rung lookup gets an int, so larger totals are capped: 3000000000 is looked up as
    // 2147483647, while the text and the rung comparison below use the full number.
    const int clamped = points > 2147483647LL ? 2147483647 : static_cast<int>(points);
    if (PointCountText) PointCountText->text = owned ? std::to_string(points) : "0";
    nextPointReward = owned ? PointActivityStaticData::GetNextStaticDataWithTag(id, clamped)
                            : PointActivityStaticData::GetNextStaticData(id, 0);
    thePointListData = PointActivityStaticData::GetStaticDataList(id);
    std::vector<std::shared_ptr<ItemData>> unreached;
    std::vector<std::shared_ptr<ItemData>> reached;
    // Splits the ladder without reordering either part. With rungs at 100, 200 and 300 and 250
    // points, 300 is unreached and 100 and 200 are reached, so the list shows 300, 100, 200.
    for (const auto& rung : thePointListData) {
        auto line = std::make_shared<ItemData>(ItemStaticData::GetStaticData(std::to_string(rung->ItemID)),
                                               rung->ItemNUM, rung->Point);
        line->Count = rung->ItemNUM;
        (owned && rung->Point < points ? reached : unreached).push_back(std::move(line));
    }
    PointLines = std::move(unreached);
    PointLines.insert(PointLines.end(), reached.begin(), reached.end());
    if (ItemListUIControl) {
        // The list gets its own copy of the vector, so PointLines keeps its order whatever the
        // list does with its argument.
        auto lines = PointLines;
        ItemListUIControl->SetItems(lines, false, 0);
    }
    // Without a next rung the next-reward widgets are left untouched. With a rung whose item has
    // no static data, only the point threshold is updated.
    if (!nextPointReward) return;
    const auto item = ItemStaticData::GetStaticData(std::to_string(nextPointReward->ItemID));
    if (NextPointText) NextPointText->text = std::to_string(nextPointReward->Point);
    if (!item) return;
    if (NextRewardText)
        NextRewardText->text = LocalizationText::Get(item->NAME) + "  X  " + std::to_string(nextPointReward->ItemNUM);
    if (NextRewardItem) ItemIconControl::GetIconSrpite(item->ICON, NextRewardItem.Get());
    if (NextRewardBackgroung) {
        const std::string background = ItemIconControl::IconBackgroundPath(item->Color);
        if (!background.empty()) ItemIconControl::GetIconSrpite(background, NextRewardBackgroung.Get());
    }
}

void LimitedTimeActivityPanel::Update() {
    if (!ResetCountDownTime || !NowActivity) return;
    const double now = eng::Time::time();
    if (now < NextUpdateTime) return;
    // Moved on before the lookup, so a missing schedule is also retried only once a second: a
    // refresh at 10.0 makes the next one due at 11.0.
    NextUpdateTime = now + 1;
    // Every second: without an account (after a logout) the manager is not asked.
    ActivityManager* activities = AccountRecord() ? Manager<ActivityManager>() : nullptr;
    const auto group = activities ? activities->ActivityGroupSettingContainer.GetGroupSetting(*NowActivity) : nullptr;
    // The countdown is hidden while no schedule group is found and comes back by itself once there
    // is one.
    ResetCountDownTime->gameObject().SetActive(group != nullptr);
    if (group) ResetCountDownTime->text = TimeHelper::ToHourMinSecString(group->EndTime - TimeHelper::NowTime());
}

void LimitedTimeActivityPanel::ShowTopBar(bool shown) {
    ClientServices::Current().Get<LobbyLinks>().ShowBar(shown);
}

void LimitedTimeActivityPanel::OnInfoButton() {
    // Cleared even when there are no pages, so a later click on the overlay is not taken for one
    // on the bonus picture.
    isBonus = false;
    // Without help pages the overlay stays closed.
    if (InfoPanelImageList.empty()) return;
    Show(InfoPanel, true);
    InfoPanelIndex = 0;
    ShowTopBar(false);
    if (InfoPanelImage) ItemIconControl::GetIconSrpite(InfoPanelImageList.front(), InfoPanelImage.Get());
}

void LimitedTimeActivityPanel::OnBonusButton() {
    if (!NowActivity) return;
    // Makes the next click close the overlay, whatever page index the help left behind.
    isBonus = true;
    Show(InfoPanel, true);
    ShowTopBar(false);
    if (InfoPanelImage)
        ItemIconControl::GetIconSrpite(LocalizationImage::Get(NowActivity->BounsPNG), InfoPanelImage.Get());
}

void LimitedTimeActivityPanel::OnInfoPanelClick() {
    // Help steps forward one page per click and closes after the last: with three pages, two
    // clicks reach index 2 and the third closes the overlay and restores the top bar.
    if (!isBonus && InfoPanelIndex + 1 < static_cast<int>(InfoPanelImageList.size())) {
        ++InfoPanelIndex;
        if (InfoPanelImage)
            ItemIconControl::GetIconSrpite(InfoPanelImageList[static_cast<std::size_t>(InfoPanelIndex)],
                                           InfoPanelImage.Get());
        return;
    }
    Show(InfoPanel, false);
    ShowTopBar(true);
}

void LimitedTimeActivityPanel::OnStoreButton() {
    OpenScreen(SummonShopScreen);
}

void LimitedTimeActivityPanel::OnChangeButton() {
    ClientServices::Current().Get<LobbyLinks>().Open(LobbyScreen::Store);
}

void LimitedTimeActivityPanel::OnPointListButton() {
    // Only these two types fill the ladder in SetData, so for other types the list stays closed
    // and the top bar stays up.
    if (!NowActivity || (NowActivity->Type != ActivityStaticData::ActivityPointType &&
                         NowActivity->Type != ActivityStaticData::GuildBossType))
        return;
    ShowTopBar(false);
    Show(PointList, true);
}

void LimitedTimeActivityPanel::OnPointListClose() {
    ShowTopBar(true);
    Show(PointList, false);
}

void LimitedTimeActivityPanel::OnEnterButton() {
    if (!NowActivity) return;
    if (NowActivity->Type == ActivityStaticData::GuildBossType)
        OpenScreen(CoRoomListScreen);
    else
        DayActivityPanel::ShowPanel(NowActivity, nullptr);
}

} // namespace Game
