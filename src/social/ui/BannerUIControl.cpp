/*
 * Runs a banner carousel from Update: it waits for an account and a non-empty banner table, sets
 * up once, then counts frame time against the current banner's stay. CarouselTimes, Types,
 * SpriteList and loaded_ share one index, and every picture callback writes back by that index.
 * The timer and the arrows both go through Step, which picks the next banner with an arrived
 * picture and lets Redraw copy its values into the current state. OnTeleport then needs only
 * NowType to choose a screen.
 */
#include "social/ui/BannerUIControl.h"

#include <optional>
#include <utility>

#include "account/data/AccountData.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/data/Screens.h"
#include "challenges/data/Screens.h"
#include "content/LocalizationImage.h"
#include "core/ClientServices.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyLinks.h"
#include "core/widgets/WidgetServices.h"
#include "engine/core/Time.h"
#include "engine/ui/Listen.h"
#include "events/data/Screens.h"
#include "guilds/data/GuildLinks.h"
#include "progression/data/Screens.h"
#include "quests/QuestManager.h"
#include "shops/data/Screens.h"
#include "social/BannerManager.h"
#include "social/data/BannerTable.h"

namespace Game {

namespace {
constexpr const char* kBattlePassFlag = "BattlePass";

} // namespace

void BannerUIControl::Awake() {
    eng::ui::Listen(BannerButton, *this, &BannerUIControl::OnTeleport);
    eng::ui::Listen(LeftButton, *this, &BannerUIControl::OnChangeRight, false);
    eng::ui::Listen(RightButton, *this, &BannerUIControl::OnChangeRight, true);
}

void BannerUIControl::Update() {
    // Without an account record the timer stands still too, since the return comes before it is
    // advanced.
    if (!AccountRecord()) return;
    if (!IsQurryComplete) {
        const BannerManager* banners = Manager<BannerManager>();
        // An empty table counts as not yet arrived, so the check is repeated on the next frame.
        if (!banners || !banners->BannerTable || banners->BannerTable->AllBannerData.empty()) return;
        IsQurryComplete = true;
        SetUp(*banners->BannerTable);
        QueryLimitedTimeActivity();
    }
    // No time is counted until a first picture is there, as Step would have nothing to move to.
    if (loadedCount_ == 0) return;
    timer += eng::Time::deltaTime();
    if (timer > NextChangeTime) {
        // Restarting from zero drops the overshoot: with a stay of 5 seconds, a frame reaching
        // 5.02 steps and the next banner still gets its full time.
        timer = 0;
        Step(1);
    }
}

void BannerUIControl::SetUp(const BannerTable& table) {
    const auto& all = table.AllBannerData;
    const std::size_t count = all.size();
    // The vectors get their full length before any load starts, so a callback can write its slot
    // whenever it comes, even from within Load.
    CarouselTimes.assign(count, 0);
    Types.assign(count, 0);
    SpriteList.assign(count, std::string());
    loaded_.assign(count, false);
    loadedCount_ = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i < BannerBar.size() && BannerBar[i]) BannerBar[i]->SetActive(true);
        // A null entry keeps its slot with time 0 and type 0, so later banners keep their index;
        // type 0 matches no BannerType and a tap on it does nothing.
        if (!all[i]) continue;
        CarouselTimes[i] = all[i]->CarouselTime;
        Types[i] = all[i]->Type;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::string path = all[i] ? LocalizationImage::Get(all[i]->PictureID) : std::string();
        // The callback holds a Ref instead of a bare pointer because the component may be
        // destroyed before the picture arrives.
        ClientServices::Current().Get<SpriteLoader>().Load(
            path, [self = eng::Ref<BannerUIControl>(this), i](std::optional<std::string> sprite) {
                BannerUIControl* banner = self.Get();
                // A slot already marked is skipped, so loadedCount_ stays equal to the number of
                // true flags in loaded_.
                if (!banner || i >= banner->loaded_.size() || banner->loaded_[i]) return;
                banner->loaded_[i] = true;
                ++banner->loadedCount_;
                banner->SpriteList[i] = sprite.value_or(std::string());
                // Only the banner on display is drawn at once; the other pictures wait in
                // SpriteList until Redraw reaches them.
                if (static_cast<int>(i) == banner->CurrentIndex && banner->BannerImage)
                    banner->BannerImage->sprite = banner->SpriteList[i];
            });
    }
    CurrentIndex = 0;
    NowType = Types.empty() ? 0 : Types[0];
    NextChangeTime = CarouselTimes.empty() ? 0.0f : static_cast<float>(CarouselTimes[0]);
    for (std::size_t i = 0; i < BannerSelectBar.size(); ++i)
        if (BannerSelectBar[i]) BannerSelectBar[i]->SetActive(i == 0);
}

void BannerUIControl::QueryLimitedTimeActivity() {
    ActivityManager* activities = Manager<ActivityManager>();
    if (!activities) return;
    // The activity found here is kept for OpenEvent, which does not look it up again when the
    // banner is tapped.
    NowLimitedTimeActivity = activities->ActivityGroupSettingContainer.GetLimitedTimeActivity();
    if (!NowLimitedTimeActivity) return;
    if (NowLimitedTimeActivity->Type == ActivityStaticData::GuildBossType) {
        if (AccountManager* model = AccountModel()) ClientServices::Current().Get<GuildLinks>().QueryBossPoints(*model);
    } else {
        activities->QueryLimitedTimeActivityPointReward(NowLimitedTimeActivity->ID, [] {});
    }
}

bool BannerUIControl::IsLoaded(int index) const {
    return index >= 0 && index < static_cast<int>(loaded_.size()) && loaded_[index];
}

void BannerUIControl::Step(int direction) {
    const int count = static_cast<int>(loaded_.size());
    if (loadedCount_ == 0 || count == 0) return;
    int next = CurrentIndex;
    // At most one full round: with pictures 0 and 2 of 4 arrived, a step forward from 0 passes 1
    // and stops at 2. If only the current banner has arrived, the round ends on it again.
    for (int tried = 0; tried < count; ++tried) {
        // Adding count before the second remainder handles C++'s negative remainders: from 0 back
        // by one of 4 gives -1, then 3, then 3.
        next = ((next + direction) % count + count) % count;
        if (loaded_[next]) break;
    }
    CurrentIndex = next;
    Redraw();
}

void BannerUIControl::OnChangeRight(bool right) {
    Step(right ? 1 : -1);
}

void BannerUIControl::Redraw() {
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(Types.size())) return;
    NextChangeTime = static_cast<float>(CarouselTimes[CurrentIndex]);
    if (BannerImage) BannerImage->sprite = SpriteList[CurrentIndex];
    for (std::size_t i = 0; i < BannerSelectBar.size(); ++i)
        if (BannerSelectBar[i]) BannerSelectBar[i]->SetActive(static_cast<int>(i) == CurrentIndex);
    NowType = Types[CurrentIndex];
}

void BannerUIControl::OnTeleport() {
    // There is no default case, so a type outside the enum falls through and opens nothing.
    switch (static_cast<BannerType>(NowType)) {
    case BannerType::Summom:
        OpenScreen(SummonShopScreen);
        return;
    case BannerType::Event:
        OpenEvent();
        return;
    case BannerType::Battle:
        OpenScreen(CoRoomListScreen);
        return;
    case BannerType::Present:
        ClientServices::Current().Get<LobbyLinks>().Open(LobbyScreen::Store);
        return;
    case BannerType::BattlePass: {
        QuestManager* quests = Manager<QuestManager>();
        if (!quests) return;
        // The overlay is raised and lowered under the same flag; the reply lowers it before the
        // screen opens. The callback captures nothing, so it does not depend on this banner still
        // existing.
        ConnectionUI::Show(kBattlePassFlag);
        quests->QuerryBattlePassData([] {
            ConnectionUI::Hide(kBattlePassFlag);
            OpenScreen(BattlePassScreen);
        });
        return;
    }
    }
}

void BannerUIControl::OpenEvent() const {
    const std::shared_ptr<ActivityStaticData> activity = NowLimitedTimeActivity;
    const AccountData* data = AccountRecord();
    // The event opens only once the account has passed the stage the activity names in PreScene.
    if (!activity || !data || !data->CheckScenePass(activity->PreScene)) return;
    if (activity->Type == ActivityStaticData::GuildBossType) {
        const ActivityManager* activities = Manager<ActivityManager>();
        // A guild boss event also needs the player's point record, so a tap before it is present
        // does nothing.
        if (!activities || !activities->PlayerPVETotalPoint) return;
    }
    OpenScreen(AllStagesScreen);
    OpenScreen(LimitedTimeActivityScreen, {.activity = activity});
}

ENG_RECORD_DEFINE(BannerUIControl, ENG_FIELD(BannerBar), ENG_FIELD(BannerSelectBar), ENG_FIELD(CarouselTimes),
                  ENG_FIELD(SpriteList), ENG_FIELD(Types), ENG_FIELD(BannerImage), ENG_FIELD(BannerButton),
                  ENG_FIELD(LeftButton), ENG_FIELD(RightButton), ENG_FIELD(NowType), ENG_FIELD(NextChangeTime),
                  ENG_FIELD(CurrentIndex), ENG_FIELD(IsQurryComplete), ENG_FIELD(timer))

} // namespace Game
