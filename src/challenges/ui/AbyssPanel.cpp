/*
 * Queries the abyss set, draws the page from what the manager holds and starts the solo match for
 * the scene on the stage card. The queries from OnAwake and OnEnable both end in OnQueried, which
 * reads the manager again and takes only the error from the callback. Entering goes from
 * OnEnterScene through EnterSoloRoomFight to MatchRoom, and a lost link ends in OnRoomDisconnect.
 * Update keeps the weekly countdown text fresh.
 */
#include "challenges/ui/AbyssPanel.h"

#include <utility>

#include "account/model/AccountManager.h"
#include "activities/ui/widgets/DayActivitySceneUI.h"
#include "challenges/AbyssManager.h"
#include "challenges/SoloRoomMatch.h"
#include "challenges/data/AbyssPlayerContainer.h"
#include "challenges/data/AbyssPlayerData.h"
#include "challenges/ui/AbyssPlayerInfoUI.h"
#include "challenges/ui/KingRewardInfoPanel.h"
#include "content/LocalizationText.h"
#include "core/TimeHelper.h"
#include "core/ui/LobbyPanelOpener.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "items/data/Screens.h"
#include "net/http/WWWError.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(AbyssPanel, ENG_LISTED_FIELDS(GC_ABYSS_PANEL_FIELDS))

namespace {

AbyssManager* HeldAbyssManager() {
    return AbyssPanel::Manager<AbyssManager>();
}

} // namespace

void AbyssPanel::ShowPanel(std::function<void(AbyssPanel*)> inCallback) {
    LobbyPanelOpener::Open<AbyssPanel>(
        std::move(inCallback), [](std::function<void(AbyssPanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

void AbyssPanel::OnAwake() {
    Listen(EnterButton, &AbyssPanel::OnEnterScene);
    Listen(RewardButton, &AbyssPanel::OnReward);
    Query(false);
}

void AbyssPanel::OnEnable() {
    Query(true);
}

void AbyssPanel::Query(bool inShown) {
    // The list gets its cell filler before the query goes out, because OnQueried refills it.
    if (PlayerList) ListCells(PlayerList.Get(), PlayerCell.Get(), &AbyssPanel::OnShowPlayer);
    AbyssManager* manager = HeldAbyssManager();
    if (!manager) return;
    // The page may be gone when the answer comes, so the callback reaches it through Self() and
    // checks it first.
    manager->QueryAbyssData([self = Self(), inShown](std::shared_ptr<WWWError> error, auto) {
        if (AbyssPanel* page = self.Get()) page->OnQueried(inShown, error);
    });
}

void AbyssPanel::OnQueried(bool inShown, const std::shared_ptr<WWWError>& inError) {
    // A failed query leaves the page as it was last drawn.
    if (inError) return;
    const AbyssManager* manager = HeldAbyssManager();
    if (!manager) return;
    const auto& mine = manager->MyPlayerData;
    if (mine) {
        if (DayActivitySceneUI) DayActivitySceneUI->SetSceneStaticData(mine->NextScene());
        // BossDamage is taken as a percentage: 35 leaves 65, which fills the bar to 0.65 and puts
        // 65 in the text.
        const float remaining = 100.0f - static_cast<float>(mine->BossDamage);
        if (ValueBar) ValueBar->SetFillAmount(remaining / 100.0f);
        if (Damage) Damage->text = LocalizationText::GetFormat("UI_WorldBossLastHP", remaining) + "%";
    }
    const auto& reply = manager->AbyssPlayerContainer;
    if (PlayerList) {
        PlayerList->SetTotalCount(reply ? static_cast<int>(reply->Datas.size()) : 0);
        PlayerList->RefillCells(0);
    }
    // Only the query made by OnEnable touches the button, and only when there is player data:
    // scene level 28 shows it, 29 hides it.
    if (inShown && mine && EnterButton) EnterButton->gameObject().SetActive(mine->LastSceneLv < LastEnterableSceneLv);
    if (reply && !reply->WeekReward.empty())
        OpenScreen(RewardPopupScreen, {.title = "", .items = reply->WeekReward, .merge = true});
}

void AbyssPanel::OnShowPlayer(eng::GameObject& inCell, int inIndex) {
    const AbyssManager* manager = HeldAbyssManager();
    const auto& reply = manager ? manager->AbyssPlayerContainer : nullptr;
    auto* row = inCell.GetComponent<AbyssPlayerInfoUI>();
    if (!row || !reply || inIndex < 0 || static_cast<std::size_t>(inIndex) >= reply->Datas.size()) return;
    // The rank is the position in the reply counted from 1, so index 0 is drawn as rank 1.
    row->SetAbyssPlayerData(reply->Datas[static_cast<std::size_t>(inIndex)], inIndex + 1);
}

void AbyssPanel::OnReward() {
    KingRewardInfoPanel::ShowPanel(KingRewardInfoPanel::ERewardType::Abyss, [](KingRewardInfoPanel*) {});
}

void AbyssPanel::OnEnterScene() {
    const AbyssManager* manager = HeldAbyssManager();
    const auto& mine = manager ? manager->MyPlayerData : nullptr;
    // The scene comes from the card, so the player enters what the page shows; a card with no
    // scene enters nothing.
    const auto scene = DayActivitySceneUI ? DayActivitySceneUI->GetSceneStaticData() : nullptr;
    if (!scene) return;
    // The top of the layer has been passed.
    if (mine && mine->LastScene() == scene) return;
    // The scene is captured here, so a later answer that changes the card does not change the
    // match being entered.
    EnterSoloRoomFight(eng::Ref<eng::Component>(this), scene, [self = Self(), scene] {
        if (AbyssPanel* page = self.Get()) page->StartCoroutine(page->MatchRoom(scene));
    });
}

// inScene must not be null, as its ID is read at once; OnEnterScene has checked it before this
// runs.
eng::Routine AbyssPanel::MatchRoom(std::shared_ptr<SceneStaticData> inScene) {
    const eng::Ref<AbyssPanel> self = Self();
    return SoloRoomMatch(eng::Ref<eng::Component>(this), inScene->ID,
                         std::make_shared<PageLobbyContext<AbyssPanel>>(self), [self] {
                             if (AbyssPanel* page = self.Get()) page->OnRoomDisconnect();
                         });
}

void AbyssPanel::OnRoomDisconnect() {
    StopAllCoroutines();
    ShowRoomDisconnect();
}

void AbyssPanel::Update() {
    const float now = static_cast<float>(eng::Time::time());
    // LastUpdateTime holds the time the next refresh is due. It starts at 0, so the first update
    // writes the text; one made at 12.5 seconds puts the next at 13.5.
    if (now < LastUpdateTime) return;
    LastUpdateTime = now + 1.0f;
    if (WeekResetTime) WeekResetTime->text = TimeHelper::GetTimeStringToNextWeek();
}

} // namespace Game
