/*
 * Shows the result of a guild or world boss fight and, in continuous fighting, starts the next
 * matching. Both ShowPanel forms open the panel and then fill it in the callback: SetData computes
 * the shares, ShowReward lists the drops, and the close callback is stored for Close. SetData
 * resets the state of the last showing first, so one panel can serve both kinds of boss. The guild
 * form also queries the race again and decides on the next fight from the answer.
 */
#include "guilds/ui/GuildBossResultPanel.h"

#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "activities/ui/widgets/DayActivitySceneUI.h"
#include "challenges/AutoMatchControl.h"
#include "challenges/data/PlayerWorldBossDamage.h"
#include "challenges/data/WorldBossData.h"
#include "challenges/data/WorldBossInfo.h"
#include "core/ClientServices.h"
#include "core/TextFormat.h"
#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "guilds/GuildBossManager.h"
#include "guilds/data/GuildBossContainer.h"
#include "guilds/data/GuildBossData.h"
#include "guilds/ui/GuildBossPanel.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/StageResultRecords.h"
#include "rooms/PVEResult.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"

namespace Game {

ENG_RECORD_DEFINE(GuildBossResultPanel, ENG_FIELD(BossType), ENG_LISTED_FIELDS(GC_GUILD_BOSS_RESULT_PANEL_FIELDS))

namespace {

// The current load when it is a continuous fight.
std::shared_ptr<LoadLevelInfo> ContinuousLevel() {
    auto level = ClientServices::Current().Get<StageEntry>().CurrentLevel();
    return level && level->IsContinuousFight ? level : nullptr;
}

// Empty when the account record, its Info or the id is absent.
std::string OwnId() {
    const AccountData* data = GuildBossResultPanel::AccountRecord();
    return data && data->Info ? data->Info->_id.value_or("") : std::string();
}

// Both numbers become float before the division, since an integer division would cut each share
// below 1 to 0: 1.5e9 of 3e9 gives 0.5. A whole of 0, as with missing boss data, gives 0.
float Share(std::int64_t inPart, std::int64_t inWhole) {
    return inWhole == 0 ? 0.0f : static_cast<float>(inPart) / static_cast<float>(inWhole);
}

} // namespace

// 0.12345 becomes "12.345%"; a failed formatting gives an empty text.
std::string GuildBossResultPanel::ShareText(float inShare) {
    return TextFormat::TryFormatWith(ShareFormat, inShare).value_or(std::string());
}

void GuildBossResultPanel::ShowPanel(std::shared_ptr<PVEResult> inResult, std::shared_ptr<Game::WorldBossData> inBoss,
                                     std::int64_t inDamage, int inBossType, std::function<void()> inOnClose) {
    // The lambda copies its arguments, so it does not depend on this call's locals. The close
    // callback is handed over twice: to the panel for Close, and to Open for the case that no
    // panel appears.
    Open(
        PanelCanvas::Main,
        [=](GuildBossResultPanel& panel) {
            panel.SetData(inBoss, nullptr, inDamage, inBossType);
            panel.ShowReward(inResult);
            panel.OnClose = inOnClose;
            // The next fight only while the boss that was fought is today's.
            const auto start = inBoss && inBoss->Info ? inBoss->Info->StartTime : eng::DateTime();
            if (ContinuousLevel() && TimeHelper::NowTime().Date() == start.Date())
                AutoMatchControl::ProcessNetContinueAutoMatch();
        },
        inOnClose);
}

void GuildBossResultPanel::ShowPanel(std::shared_ptr<Game::GuildBossData> inBoss, std::shared_ptr<PVEResult> inResult,
                                     int inBossType, std::function<void()> inOnClose) {
    const std::int64_t damage = inResult ? inResult->BossDamage : 0;
    Open(
        PanelCanvas::Main,
        [=](GuildBossResultPanel& panel) {
            // Stored before the manager test below, so the close button still runs it when that
            // test returns early.
            panel.OnClose = inOnClose;
            panel.SetData(nullptr, inBoss, damage, inBossType);
            panel.ShowReward(inResult);
            GuildBossManager* bosses = Manager<GuildBossManager>();
            if (!bosses) return;
            // Taken from the race as handed in, before the query, so the answer cannot change it.
            const bool hadHP = inBoss && inBoss->Info && inBoss->Info->NowHP() > 0;
            // The continuous level is looked up when the answer arrives, not when the query is
            // sent, because the load may have changed in between.
            bosses->QueryGuildBossDatas([hadHP](auto, std::shared_ptr<GuildBossContainer> container) {
                // Only the same boss, still up, is fought on.
                const auto level = ContinuousLevel();
                if (!level || !hadHP || !container || !container->Data || !container->Data->Info) return;
                if (container->Data->Info->Scene == level->SceneStaticID)
                    AutoMatchControl::ProcessNetContinueAutoMatch();
            });
            // The race has just been asked for here, so the guild boss page redraws from the held
            // one until the gate opens instead of asking again.
            GuildBossPanel::SetNextQueryTime();
        },
        inOnClose);
}

void GuildBossResultPanel::SetData(std::shared_ptr<Game::WorldBossData> inWorldBoss,
                                   std::shared_ptr<Game::GuildBossData> inGuildBoss, std::int64_t inDamage,
                                   int inBossType) {
    BossType = inBossType;
    Damage = inDamage;
    MaxDamage = 0;
    WorldBossData = nullptr;
    GuildBossData = nullptr;
    std::int64_t left = 0;
    std::int64_t whole = 0;
    std::shared_ptr<SceneStaticData> scene;
    // The member is set only when the boss has its Info, which is why the later read of
    // WorldBossData->Info needs no test.
    if (inBossType == WorldBossType && inWorldBoss && inWorldBoss->Info) {
        WorldBossData = inWorldBoss;
        scene = inWorldBoss->Info->SceneStaticData();
        // Without an own record the best stays 0, as it does for a guild boss, where none is
        // looked up.
        if (const auto own = inWorldBoss->GetPlayerWorldBossDamage(OwnId())) MaxDamage = own->MaxDamage;
        whole = inWorldBoss->Info->BossMaxHP();
    } else if (inBossType == GuildBossType && inGuildBoss && inGuildBoss->Info) {
        GuildBossData = inGuildBoss;
        scene = inGuildBoss->Info->SceneStaticData();
        whole = inGuildBoss->Info->BossMaxHP();
        // Can go below 0 when the damage exceeds the HP held; the share further down then shows 0.
        left = inGuildBoss->Info->NowHP() - Damage;
    } else {
        eng::log::Error("GuildBossResultPanel: boss type {} without its boss data", inBossType);
    }
    if (BossNameText) BossNameText->text = scene ? scene->SceneName() : std::string();
    if (MonsterIcon && scene) DayActivitySceneUI::StartLoadMonsterImage(MonsterIcon.Get(), scene->BossPicture);
    if (DamageText) {
        // Strictly more than the best turns the text red: 501 against 500 does, 500 against 500
        // keeps the template's colour. With a best of 0, any damage above 0 is red.
        DamageText->color = MaxDamage < Damage ? eng::Color::red : DamageTextColor;
        DamageText->text = ShareText(Share(Damage, whole));
    }
    if (DamageValueBar) DamageValueBar->SetFillAmount(Share(Damage, whole));
    if (MaxDamage != 0) {
        if (MaxDamageText) MaxDamageText->text = ShareText(Share(MaxDamage, whole));
        if (MaxDamageValueBar) MaxDamageValueBar->SetFillAmount(Share(MaxDamage, whole));
    } else if (MaxDamageText) {
        MaxDamageText->text = "-";
    }
    // A world boss puts its NowLeaveTime value here, a guild boss the HP after this fight: 400 of
    // 1000 with 150 damage leaves 250, shown as 25.000%.
    const float leftShare = WorldBossData ? WorldBossData->Info->NowLeaveTime() : left > 0 ? Share(left, whole) : 0.0f;
    if (LastHP) LastHP->text = ShareText(leftShare);
    if (LastHPValueBar) LastHPValueBar->SetFillAmount(leftShare);
}

void GuildBossResultPanel::ShowReward(const std::shared_ptr<PVEResult>& inResult) {
    if (Game::ItemListUIControl* items = Reward.Get()) {
        // A missing result sets an empty list, which clears the drops of an earlier showing.
        items->SetItems(inResult && inResult->Result ? inResult->Result->ItemList : ItemListUIControl::ItemList{});
        items->Refresh();
    }
}

void GuildBossResultPanel::OnAwake() {
    // Read before SetData can paint the text red; taken later, red could become the colour to go
    // back to.
    if (DamageText) DamageTextColor = DamageText->color;
    Listen(CloseButton, &GuildBossResultPanel::Close);
}

void GuildBossResultPanel::Close() {
    Hide();
    // The callback is moved out before it runs, so a second press does not repeat it, and one that
    // shows the panel again can store a new OnClose without losing it.
    if (auto close = std::exchange(OnClose, nullptr)) close();
}

} // namespace Game
