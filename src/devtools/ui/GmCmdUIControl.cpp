/*
 * Runs the developer command panel: a button press reads the input fields, calls a GM operation on
 * a manager and reports through a message box, the log or the MemInfo text. OnAwake connects the
 * template's buttons to the handlers in the binding table. An absent manager means the operation
 * is skipped, and an unreadable number either ends the handler or becomes a default. Replies
 * arrive through callbacks, and the two coroutines wait on flags that such callbacks clear.
 * ShowPanel pauses the game and OnClose resumes it, so the two belong together.
 */
#include "devtools/ui/GmCmdUIControl.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <utility>

#include "account/SocialControl.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/DeviceInfo.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/BusinessActivityManager.h"
#include "challenges/AIPVPManager.h"
#include "challenges/AbyssManager.h"
#include "challenges/ExpeditionManager.h"
#include "challenges/PVP1V1Manager.h"
#include "challenges/WorldBossManager.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "core/SavedLogin.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "devtools/AnalysisManager.h"
#include "devtools/DeviceReset.h"
#include "devtools/GmManager.h"
#include "devtools/data/AnalysisRecords.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "events/SignInManager.h"
#include "guilds/GuildActivityQuestManager.h"
#include "guilds/GuildBossManager.h"
#include "guilds/GuildManager.h"
#include "guilds/GuildQuestManager.h"
#include "guilds/data/GuildBossContainer.h"
#include "guilds/data/GuildBossInfo.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "net/http/WWWError.h"
#include "net/json/JsonSerializer.h"
#include "presentation/RenderToTexturePuppetModel.h"
#include "progression/StageManager.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/Screens.h"
#include "quests/QuestManager.h"
#include "quests/TeachingManager.h"
#include "quests/data/QuestData.h"
#include "rooms/MatchRoomManager.h"
#include "social/MailManager.h"

namespace Game {

namespace {

using Handler = void (GmCmdUIControl::*)();

// The type name of the lobby's 2D figure component (the audio report lists the objects that hold one).
constexpr std::string_view PuppetModelType = "RenderToTexturePuppetModel";

// The template's button objects and their handlers: each button is named as its handler.
struct ButtonBinding {
    // Passed to Find on the panel's object; a name that finds nothing leaves its handler without a
    // listener, and no message is given.
    const char* name;
    Handler handler;
};

// One token gives both halves of a row: OnDrop becomes the string "OnDrop" and the pointer
// &GmCmdUIControl::OnDrop. Renaming a handler therefore changes the object name looked up, and the
// template must follow.
#define GC_GM_BUTTON(name)                                                                                             \
    ButtonBinding {                                                                                                    \
#name, &GmCmdUIControl::name                                                                                   \
    }
// OnAwake walks this table, so a new button needs a row here as well as a handler and a template
// object of the same name.
const ButtonBinding kButtons[] = {
    GC_GM_BUTTON(OnSetMoney),
    GC_GM_BUTTON(OnSetGold),
    GC_GM_BUTTON(OnAddGuildPoint),
    GC_GM_BUTTON(OnAddBattlePassPoint),
    GC_GM_BUTTON(OnSetEnergy),
    GC_GM_BUTTON(OnSetKingScore),
    GC_GM_BUTTON(OnSetGuildBossPoint),
    GC_GM_BUTTON(OnAddPVP1V1Score),
    GC_GM_BUTTON(OnPVPFightValue),
    GC_GM_BUTTON(OnChangePVP1V1ToNextWeek),
    GC_GM_BUTTON(OnChangeGuildBossToNextWeek),
    GC_GM_BUTTON(OnGuildBossDamage),
    GC_GM_BUTTON(OnResetGuildQuest),
    GC_GM_BUTTON(ResetGuildActivityQuest),
    GC_GM_BUTTON(OnWorldBossDamage),
    GC_GM_BUTTON(OnNextWorldBoss),
    GC_GM_BUTTON(OnReStartExpedition),
    GC_GM_BUTTON(OnEndExpedition),
    GC_GM_BUTTON(OnEndAbyss),
    GC_GM_BUTTON(OnResetAbyss),
    GC_GM_BUTTON(OnNextAbyss),
    GC_GM_BUTTON(OnResetAllActivity),
    GC_GM_BUTTON(OnOpenAllScene),
    GC_GM_BUTTON(OnResetSceneLimitCount),
    GC_GM_BUTTON(OpenStage),
    GC_GM_BUTTON(EnterStage),
    GC_GM_BUTTON(OnChangeAID),
    GC_GM_BUTTON(OnChangeDBID),
    GC_GM_BUTTON(OnAddItem),
    GC_GM_BUTTON(OnQueryItemByName),
    GC_GM_BUTTON(SetPetFeel),
    GC_GM_BUTTON(GMSetPetQuestComplate),
    GC_GM_BUTTON(OnOpenAllRole),
    GC_GM_BUTTON(OnGetAllPet),
    GC_GM_BUTTON(OnGetAllPetAndSetFullFeel),
    GC_GM_BUTTON(OnSetTouchHead),
    GC_GM_BUTTON(OnResetCarnival),
    GC_GM_BUTTON(OnCarnivalAddDay),
    GC_GM_BUTTON(OnResetShop),
    GC_GM_BUTTON(OnResetCustomStore),
    GC_GM_BUTTON(CreateNewQuest),
    GC_GM_BUTTON(OnNewQuest),
    GC_GM_BUTTON(SetUnlimitedTowerLayer),
    GC_GM_BUTTON(OnTestMail),
    GC_GM_BUTTON(OnRestartFirstFailGame),
    GC_GM_BUTTON(ResetSignIn),
    GC_GM_BUTTON(UpdateSignIn),
    GC_GM_BUTTON(SetReturnSignIn),
    GC_GM_BUTTON(ResetAccount),
    GC_GM_BUTTON(OnTeachingSet),
    GC_GM_BUTTON(OnSetOneTeaching),
    GC_GM_BUTTON(OnDrop),
    GC_GM_BUTTON(OnPassSceneAnalysis),
    GC_GM_BUTTON(OnAniMemory),
    GC_GM_BUTTON(OnTextureMemory),
    GC_GM_BUTTON(OnAudioMemory),
    GC_GM_BUTTON(OnClose),
};
#undef GC_GM_BUTTON

// Reads the whole text as one decimal number, ignoring blanks at both ends. " 42 " and "+42" give
// 42, while an empty text, "4 2", "12a" and a value outside the range of Int give nullopt.
template <class Int> std::optional<Int> ParseInt(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // from_chars accepts a leading minus but not a plus, so the plus has to go first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use and still reports success, so comparing
    // the end is what rejects "12a". A value too large for Int shows up in the error code instead.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// In the reply callbacks a null error stands for success, so it gives an empty text here rather
// than being dereferenced.
std::string ErrorText(const std::shared_ptr<WWWError>& error) {
    return error ? error->ToString() : std::string();
}

} // namespace

// ---- reading and reporting ----

std::optional<int> GmCmdUIControl::TryInt(std::string_view text) {
    return ParseInt<int>(text);
}

// Follows the same rules as TryInt with a wider range: 3000000000 is read here but does not fit a
// 32-bit int.
std::optional<std::int64_t> GmCmdUIControl::TryInt64(std::string_view text) {
    return ParseInt<std::int64_t>(text);
}

// An unassigned field reads as empty text, which the number readers turn into nullopt, so handlers
// need no null check on their fields.
std::string GmCmdUIControl::Read(const eng::Ref<eng::ui::InputField>& field) const {
    return field ? field->text() : std::string();
}

std::optional<int> GmCmdUIControl::Try(const eng::Ref<eng::ui::InputField>& field) const {
    return TryInt(Read(field));
}

// Works as Try does, but also logs the raw text under the given name when it is no number. The
// caller still has to stop on nullopt.
std::optional<int> GmCmdUIControl::Strict(const eng::Ref<eng::ui::InputField>& field, const char* name) const {
    const std::optional<int> value = Try(field);
    if (!value) eng::log::Error("GM panel: {} '{}' is not in a correct format", name, Read(field));
    return value;
}

void GmCmdUIControl::Show(const eng::Ref<eng::ui::InputField>& field, const std::string& text) {
    if (field) field->SetTextWithoutNotify(text);
}

// Called from reply callbacks that capture no panel, so it must stay static and use nothing of the
// instance.
void GmCmdUIControl::Say(const std::string& text) {
    MessageBoxControl::ShowMessage(MessageTitle, text);
}

// Integer division gives one step per 15000, capped at 3: 14999 gives 0, 15000 gives 1, 44999
// gives 2, and 45000 or more gives 3.
int GmCmdUIControl::GetEquipUseColor(int fightValue) {
    return std::min(fightValue / 15000, 3);
}

// The match is a case-sensitive substring of the row's IDName, with one name per line in the
// result. An empty part matches every name and so lists all items.
std::string GmCmdUIControl::QueryItemNames(std::string_view part) {
    std::string found;
    for (const auto& row : ItemStaticData::StaticDataMap().Rows()) {
        if (!row) continue;
        const std::string name = row->IDName();
        if (name.find(part) != std::string::npos) found += name + "\n";
    }
    return found;
}

// Both ends are included: 3 and 5 give "3", "4", "5". A first number above the last gives an empty
// list.
std::vector<std::string> GmCmdUIControl::SceneRange(int first, int last) {
    std::vector<std::string> ids;
    // The counter is 64 bits wide so that the loop can step past a last value equal to the largest
    // int; an int counter would overflow there.
    for (std::int64_t n = first; n <= last; ++n)
        ids.push_back(std::to_string(n));
    return ids;
}

// ---- life ----

void GmCmdUIControl::ShowPanel() {
    // Checked before the pause, because without a canvas there would be no panel whose close
    // button could resume the game.
    if (CanvasControl::Instance() == nullptr) return;
    GameControl::PauseGame();
    Open(PanelCanvas::Main, nullptr);
}

void GmCmdUIControl::OnAwake() {
    for (const ButtonBinding& binding : kButtons) {
        eng::GameObject* button = gameObject().Find(binding.name);
        if (button) Listen(button, binding.handler);
    }
}

void GmCmdUIControl::OnEnable() {
    // The field starts with the current progress, so pressing a tutorial button without editing it
    // sends that same ID.
    if (auto* teaching = Manager<TeachingManager>()) Show(TeachingID, std::to_string(teaching->NowProgressID()));
    if (MemInfo) {
        const auto info = eng::device::Services::Get().device().Info();
        MemInfo->text = fmt::format("{}LoadStaticTime:{}   CPU Freq:{}", DeviceInfo::GetDeviceInfo(), LoadStaticTime,
                                    info.processorFrequencyMHz);
    }
}

// Undoes the pause made by ShowPanel. Code that wants the panel gone should come through here, as
// EnterStage's callback does, rather than call Hide alone.
void GmCmdUIControl::OnClose() {
    GameControl::ResumeGame();
    Hide();
}

// ---- currencies and points ----

void GmCmdUIControl::OnSetMoney() {
    const std::optional<int> typed = Try(SetMoney);
    AccountManager* account = AccountModel();
    if (!typed || !account || !account->AccountData || !account->AccountData->Info) return;
    // A negative entry becomes 0, so the amount passed on never lowers the balance.
    const int amount = std::max(*typed, 0);
    // Read before the grant so that the field can show the earlier balance. With 1200 held and 500
    // typed, 500 is added, the message says 500 and the field then shows 1200.
    const int held = account->AccountData->Info->Money;
    account->GMAddMoney(amount);
    if (SocialControl* social = SocialControl::Current()) social->MoneyAchievement(amount);
    Say("加錢 " + std::to_string(amount));
    Show(SetMoney, std::to_string(held));
}

// Takes its amount from the same SetMoney field as OnSetMoney. The message does not wait for the
// grant's reply, so it tells that the request was made, not that it succeeded.
void GmCmdUIControl::OnSetGold() {
    const std::optional<int> typed = Try(SetMoney);
    AccountManager* account = AccountModel();
    if (!typed || !account || !account->AccountData || !account->AccountData->Info) return;
    const int amount = std::max(*typed, 0);
    const std::int64_t held = account->AccountData->Info->Gold();
    account->GMAddGold(amount, [](auto) {});
    if (SocialControl* social = SocialControl::Current()) social->MoneyAchievement(amount);
    Say("加元寶 " + std::to_string(amount));
    Show(SetMoney, std::to_string(held));
}

// Also reads SetMoney, but passes the number on as typed, without the lower limit of 0 that money
// and gold have.
void GmCmdUIControl::OnAddGuildPoint() {
    const std::optional<int> points = Try(SetMoney);
    auto* guilds = Manager<GuildManager>();
    if (!points || !guilds) return;
    guilds->GM_AddPoint(*points, [](auto) {});
    Say("加公會點數 " + std::to_string(*points));
}

void GmCmdUIControl::OnAddBattlePassPoint() {
    const std::optional<int> points = Try(SetMoney);
    auto* quests = Manager<QuestManager>();
    if (!points || !quests) return;
    quests->GM_AddPoint(*points, [](auto) {});
    Say("加BattlePaas點數" + std::to_string(*points));
}

// EnergyInput serves three buttons: this one, the king score and the guild boss points. The one
// pressed decides what the number means.
void GmCmdUIControl::OnSetEnergy() {
    const std::optional<int> value = Try(EnergyInput);
    AccountManager* account = AccountModel();
    if (!value || !account) return;
    account->GMSetEnergy(*value);
    Say("體力增加 " + std::to_string(*value));
}

void GmCmdUIControl::OnSetKingScore() {
    const std::optional<int> value = Try(EnergyInput);
    auto* rooms = Manager<MatchRoomManager>();
    if (!value || !rooms) return;
    // The score is copied into the callback because the local value ends with this handler, while
    // the reply may come later. A failure shows no message.
    rooms->GMSetKingScore(*value, [score = *value](std::shared_ptr<WWWError> error) {
        if (!error) Say("盃數增加 " + std::to_string(score));
    });
}

void GmCmdUIControl::OnSetGuildBossPoint() {
    const std::optional<int> value = Try(EnergyInput);
    auto* bosses = Manager<GuildBossManager>();
    if (value && bosses) bosses->GM_SetGildBPoint(*value, [](auto) {});
}

// FightValueField holds the score to add here and the fight value in OnPVPFightValue. Neither
// handler does anything with the reply.
void GmCmdUIControl::OnAddPVP1V1Score() {
    const std::optional<int> value = Try(FightValueField);
    auto* pvp = Manager<PVP1V1Manager>();
    if (value && pvp) pvp->GMPVP1V1AddScore(*value, [](auto) {});
}

void GmCmdUIControl::OnPVPFightValue() {
    const std::optional<int> value = Try(FightValueField);
    auto* pvp = Manager<AIPVPManager>();
    if (value && pvp) pvp->GM_SetNowFightValue(*value, [] {});
}

// ---- challenge modes and guilds ----

void GmCmdUIControl::OnChangePVP1V1ToNextWeek() {
    if (auto* pvp = Manager<PVP1V1Manager>()) {
        // Either outcome is shown: the error's text on failure, otherwise the notice that a new
        // login is needed to collect the reward.
        pvp->GMPVP1V1NextWeek([](std::shared_ptr<WWWError> error) {
            Say(error ? ErrorText(error) : "Change PVP1v1 Score To Last Week.   Relogin Get Reward ");
        });
    }
}

void GmCmdUIControl::OnChangeGuildBossToNextWeek() {
    if (auto* bosses = Manager<GuildBossManager>()) {
        bosses->GM_ChangeGuildBossToNextWeek([](std::shared_ptr<WWWError> error) {
            Say(error ? ErrorText(error) : "Change GuildBoss Score To Last Week.   Relogin Get Reward ");
        });
    }
}

void GmCmdUIControl::OnGuildBossDamage() {
    const std::optional<int> damage = Strict(DropCount, "DropCount");
    auto* bosses = Manager<GuildBossManager>();
    if (!damage || !bosses) return;
    bosses->GM_GuildBossDamage(Read(DropID), *damage, [](auto) {
        // The manager is fetched again rather than captured, since it may have gone by the time of
        // the reply. Each link down to the boss's record is then checked before its HP is logged.
        auto* held = Manager<GuildBossManager>();
        const auto container = held ? held->GuildBossContainer() : nullptr;
        if (container && container->Data && container->Data->Info)
            eng::log::Debug("NowBossHP:{}", container->Data->Info->NowHP());
    });
}

void GmCmdUIControl::OnResetGuildQuest() {
    if (auto* quests = Manager<GuildQuestManager>()) quests->GM_ResetQuesr([](auto, auto) { Say("重設任務完成"); });
}

void GmCmdUIControl::ResetGuildActivityQuest() {
    if (auto* quests = Manager<GuildActivityQuestManager>()) quests->GMResetGuildActivityQuest([] { Say("重置完成"); });
}

void GmCmdUIControl::OnWorldBossDamage() {
    // Damage may exceed an int, so Strict does not fit; the 64-bit reader is used and the same
    // kind of log line is written by hand.
    const std::optional<std::int64_t> damage = TryInt64(Read(DropCount));
    if (!damage) {
        eng::log::Error("GM panel: DropCount '{}' is not in a correct format", Read(DropCount));
        return;
    }
    if (auto* bosses = Manager<WorldBossManager>()) bosses->GM_WorldBossDamage(*damage);
}

void GmCmdUIControl::OnNextWorldBoss() {
    if (auto* bosses = Manager<WorldBossManager>()) bosses->GM_NextBoss();
}

void GmCmdUIControl::OnReStartExpedition() {
    if (auto* expedition = Manager<ExpeditionManager>())
        expedition->GMReStartLevel([](auto) { Say("遠征重置完成!!!"); });
}

void GmCmdUIControl::OnEndExpedition() {
    if (auto* expedition = Manager<ExpeditionManager>()) {
        expedition->GMEndGame([](std::shared_ptr<WWWError> error) {
            if (!error) Say("遠征過關完成!!!");
        });
    }
}

void GmCmdUIControl::OnEndAbyss() {
    if (auto* abyss = Manager<AbyssManager>()) {
        abyss->GMEndStage([](std::shared_ptr<WWWError> error) {
            if (error) return;
            // Ending the stage succeeded, so the abyss data is queried again. The message below
            // does not wait for that query to answer.
            if (auto* held = Manager<AbyssManager>()) held->QueryAbyssData([](auto, auto) {});
            Say("深淵過關完成!!!");
        });
    }
}

void GmCmdUIControl::OnResetAbyss() {
    if (auto* abyss = Manager<AbyssManager>()) {
        abyss->GMReset([](std::shared_ptr<WWWError> error) {
            if (!error) Say("深淵重置!!!");
        });
    }
}

void GmCmdUIControl::OnNextAbyss() {
    if (auto* abyss = Manager<AbyssManager>()) {
        abyss->GMNextWeek([](std::shared_ptr<WWWError> error) {
            if (!error) Say("深淵結算完成!!!");
        });
    }
}

void GmCmdUIControl::OnResetAllActivity() {
    // Confirms the reset; a failure shows the server's error.
    if (auto* activities = Manager<ActivityManager>()) {
        activities->GMResetAllActivity(
            [](std::shared_ptr<WWWError> error) { Say(error ? ErrorText(error) : "重設所有活動"); });
    }
}

// ---- scenes ----

void GmCmdUIControl::OnOpenAllScene() {
    if (auto* stages = Manager<StageManager>()) {
        stages->GmOpenAllScene([](std::shared_ptr<WWWError> error) { Say(error ? error->Message : "開啟全場景成功"); });
    }
}

void GmCmdUIControl::OnResetSceneLimitCount() {
    if (auto* stages = Manager<StageManager>()) {
        stages->GmResetSceneLimitCount(
            [](std::shared_ptr<WWWError> error) { Say(error ? error->Message : "重置成功"); });
    }
}

void GmCmdUIControl::OpenStage() {
    // Both ends are passed on as raw text, with no number check on this side.
    if (auto* stages = Manager<StageManager>()) stages->GmOpenScene(Read(FromStageLevel), Read(ToStageLevel));
}

void GmCmdUIControl::EnterStage() {
    // The same field also supplies the IDs for OnChangeAID and OnChangeDBID. When it names no
    // known scene, a message appears and the panel stays open.
    std::shared_ptr<SceneStaticData> scene = SceneStaticData::GetStaticData(Read(EnterStageLevel));
    if (!scene) {
        MessageBoxControl::ShowMessage("Msg", "無此關卡");
        return;
    }
    // The developer panel closes once the team screen is up.
    OpenScreen(EnterSceneGmToolScreen, {.scene = scene, .onShown = [self = Self()] {
                                            // The panel may be gone by the time the screen is
                                            // shown, so it is reached through the handle and
                                            // checked for null.
                                            if (GmCmdUIControl* panel = self.Get()) panel->OnClose();
                                        }});
}

// Hands over the text exactly as typed, so an empty field passes an empty ID.
void GmCmdUIControl::OnChangeAID() {
    SavedLogin::SetSavedID(Read(EnterStageLevel));
}

void GmCmdUIControl::OnChangeDBID() {
    SavedLogin::SetSavedDBID(Read(EnterStageLevel));
}

// ---- items, pets, quests ----

void GmCmdUIControl::OnAddItem() {
    auto* items = Manager<ItemManager>();
    if (!items) return;
    const std::string id = Read(AddItem);
    // A blank or unreadable count means one item.
    const int count = Try(AddItemCount).value_or(1);
    items->GMAddItem(id, count, [id, count](bool ok) {
        if (!ok) return;
        // The message uses the item's name from the static data and falls back to the typed ID
        // when there is no such row.
        const auto row = ItemStaticData::GetStaticData(id);
        Say((row ? row->ItemName() : id) + " x " + std::to_string(count));
    });
    // The level is optional: without a number in its field, only the add request goes out.
    if (const std::optional<int> level = Try(AddItemLV)) {
        items->GMSetItemLv(id, *level, [](bool ok) {
            if (ok) Say("等級設定成功");
        });
    }
}

void GmCmdUIControl::OnQueryItemByName() {
    // The names replace whatever MemInfo showed before, since it is also the output of the memory
    // reports and the device line.
    if (MemInfo) MemInfo->text = QueryItemNames(Read(AddItem));
}

namespace {
// A GmManager operation reporting a flag, shown as one of two texts.
void Flagged(void (GmManager::*op)(GmManager::BoolCallback), std::string success, std::string failure) {
    // Both texts are taken by value and moved into the callback, which then owns them; references
    // to the caller's temporaries would dangle if the reply came after this function returned.
    if (auto* gm = GmCmdUIControl::Manager<GmManager>()) {
        (gm->*op)([success = std::move(success), failure = std::move(failure)](bool ok) {
            MessageBoxControl::ShowMessage(GmCmdUIControl::MessageTitle, ok ? success : failure);
        });
    }
}
} // namespace

void GmCmdUIControl::SetPetFeel() {
    auto* gm = Manager<GmManager>();
    if (!gm) return;
    // An unreadable amount is sent as 0 rather than stopping the request, unlike the currency
    // handlers, which return without a number.
    gm->GMAddPetFeel(Read(PetID), Try(FeelValue).value_or(0),
                     [](bool ok) { Say(ok ? "加寵物好感 成功" : "加寵物好感 失敗"); });
}

void GmCmdUIControl::GMSetPetQuestComplate() {
    Flagged(&GmManager::GMSetPetQuestComplate, "設定妖精任務時間倒數1分鐘", "設定失敗");
}

void GmCmdUIControl::OnOpenAllRole() {
    Flagged(&GmManager::GmOpenAllRole, "開放所有角色完成...", "取得所有角色失敗了...XD");
}

void GmCmdUIControl::OnGetAllPet() {
    Flagged(&GmManager::GmGetAllPet, "取得所有妖精...", "取得所有妖精失敗了...XD");
}

void GmCmdUIControl::OnGetAllPetAndSetFullFeel() {
    Flagged(&GmManager::GmGetAllPetAndSetFullFeel, "取得所有妖精...親密度30級", "取得所有妖精失敗了...XD");
}

// The count is read when the button is pressed, so the success text shows the configured value at
// that moment and nothing from the reply.
void GmCmdUIControl::OnSetTouchHead() {
    Flagged(&GmManager::GmSetTouchHead,
            "摸頭次數 " + std::to_string(PublicVariableStaticData::PetTouchHeadCheck()) + " 次", "失敗了...XD");
}

void GmCmdUIControl::OnResetCarnival() {
    Flagged(&GmManager::GMResetCarnival, "嘉年華重置成功!", "嘉年華重置失敗!");
}

void GmCmdUIControl::OnCarnivalAddDay() {
    Flagged(&GmManager::GMCarnivalAddDay, "成功增加天數!", "增加天數失敗!");
}

void GmCmdUIControl::OnResetShop() {
    Flagged(&GmManager::GmResetShop, "重置商店成功!", "重置商店失敗!");
}

void GmCmdUIControl::OnResetCustomStore() {
    Flagged(&GmManager::GMResetCustomStore, "重置禮包成功!", "重置禮包失敗!");
}

void GmCmdUIControl::CreateNewQuest() {
    if (auto* gm = Manager<GmManager>()) {
        // A null quest means none was created for the ID, and only that case is reported. An
        // unreadable ID goes out as 0.
        gm->GMCreateQuest(Try(QuestIDField).value_or(0), [](std::shared_ptr<QuestData> quest) {
            if (!quest) Say("無此任務");
        });
    }
}

void GmCmdUIControl::OnNewQuest() {
    if (auto* quests = Manager<QuestManager>()) quests->GMOpenNewQuest([](bool) { Say("新手任務全開成功!"); });
}

void GmCmdUIControl::SetUnlimitedTowerLayer() {
    if (auto* gm = Manager<GmManager>()) {
        // An unreadable layer is sent as 0. The refresh screen and the message both wait for the
        // callback, so neither appears before the operation answers.
        gm->GmPassUnlimitedTower(Try(UnlimitedTowerLayerField).value_or(0), [] {
            OpenScreen(UnlimitedTowerRefreshScreen);
            Say("無限塔設定完成!");
        });
    }
}

// ---- mail, events, sign-in, device ----

void GmCmdUIControl::OnTestMail() {
    auto* mail = Manager<MailManager>();
    if (!mail) return;
    mail->GMTestMail();
    Say("新增測試信");
}

void GmCmdUIControl::OnRestartFirstFailGame() {
    if (auto* events = Manager<BusinessActivityManager>()) events->RestartFirstFailGameRecord();
}

void GmCmdUIControl::ResetSignIn() {
    if (auto* signIn = Manager<SignInManager>()) signIn->GMResetRewardTime([] { Say("重置完成"); });
}

void GmCmdUIControl::UpdateSignIn() {
    if (auto* signIn = Manager<SignInManager>()) signIn->GMUpdateRewardTime([] { Say("更新完成"); });
}

void GmCmdUIControl::SetReturnSignIn() {
    if (auto* signIn = Manager<SignInManager>()) signIn->GMSetReturnTime([] { Say("更新完成"); });
}

// The reset runs at once, while the application quits only in the message box's callback, which
// leaves the request to restart on screen until then.
void GmCmdUIControl::ResetAccount() {
    DeviceReset::ResetAccount();
    MessageBoxControl::ShowMessage(MessageTitle, "請重新啟動遊戲",
                                   [](auto) { eng::device::Services::Get().application().Quit(0); });
}

// ---- tutorial ----

void GmCmdUIControl::OnTeachingSet() {
    // The work needs a coroutine because the completion message must wait for the manager's
    // callback without blocking the frame.
    const std::optional<int> id = Strict(TeachingID, "TeachingID");
    if (id) StartCoroutine(TeachingRun(*id));
}

eng::Routine GmCmdUIControl::TeachingRun(int id) {
    auto* teaching = Manager<TeachingManager>();
    if (!teaching) co_return;
    // Raised before the request, because a callback that ran at once would clear it first; raising
    // it afterwards would then leave the loop waiting for a reply already given.
    waitingTeaching_ = true;
    teaching->GmSetTeaching(id, Bind(&GmCmdUIControl::EndTeachingWait));
    // Looks at the flag once per frame until EndTeachingWait clears it. If the callback never
    // comes, the coroutine keeps waiting and shows no message.
    while (waitingTeaching_)
        co_yield eng::WaitEndOfFrame{};
    Say("設定完成");
}

void GmCmdUIControl::OnSetOneTeaching() {
    const std::optional<int> id = Strict(TeachingID, "TeachingID");
    auto* teaching = Manager<TeachingManager>();
    // The message is given straight from the callback here, so neither a coroutine nor the waiting
    // flag is needed.
    if (id && teaching) teaching->GmSetOneTeaching(*id, [] { Say("設定完成"); });
}

// ---- forced drops ----

void GmCmdUIControl::OnDrop() {
    // An unreadable count ends the press silently, where the damage handlers using the same field
    // log an error.
    const std::optional<int> count = Try(DropCount);
    if (count) StartCoroutine(DropRun(*count));
}

// Makes the drops strictly one after another, so a single flag is enough and the items stay in run
// order. A count of 3 makes runs 0, 1 and 2; a count of 0 or less makes none and opens the popup
// with an empty list.
eng::Routine GmCmdUIControl::DropRun(int count) {
    // The list is a member that TakeDrop appends to, so items from an earlier press would
    // otherwise show up again.
    TotalDropItems.clear();
    for (int i = 0; i < count; ++i) {
        // Fetched anew on each pass, because the manager may go away while the coroutine is
        // suspended. The loop then ends and the popup still shows what was collected.
        auto* gm = Manager<GmManager>();
        if (!gm) break;
        // Must be set before the request for the same reason as in TeachingRun: a callback that
        // came at once would otherwise be missed.
        waitingDrop_ = true;
        // The drop ID is read on each pass, so editing the field during a long run changes the
        // drops still to come. The index is bound in so that TakeDrop can log which run it belongs
        // to.
        gm->GmTestDrop(Read(DropID), Bind(&GmCmdUIControl::TakeDrop, i));
        while (waitingDrop_)
            co_yield eng::WaitEndOfFrame{};
    }
    OpenScreen(RewardPopupScreen,
               {.title = LocalizationText::Get("UI_MsgBox_GetItem"), .items = TotalDropItems, .merge = true});
}

// Receives the items of one run, logs them and adds them to the shared list. A null list adds
// nothing, and null entries within a list are skipped.
void GmCmdUIControl::TakeDrop(int run, std::shared_ptr<std::vector<std::shared_ptr<ItemData>>> items) {
    if (items) {
        eng::log::Debug("==============第{}次掉落=================", run);
        for (const auto& item : *items) {
            if (!item) continue;
            eng::log::Debug("{}({})x{}", item->Name(), item->StaticID(), item->Count);
            TotalDropItems.push_back(item);
        }
        eng::log::Debug("================================================");
    }
    // Cleared outside the null check, so a run that returned no list still lets DropRun move on.
    waitingDrop_ = false;
}

void GmCmdUIControl::EndTeachingWait() {
    waitingTeaching_ = false;
}

// ---- pass rates ----

void GmCmdUIControl::OnPassSceneAnalysis() {
    // Each field is read only when the one before it was valid, so one press logs at most one bad
    // field. The inputs are borrowed from other commands: FromStageLevel gives the index, PetID
    // the first scene and FeelValue the last.
    const std::optional<int> index = Strict(FromStageLevel, "FromStageLevel");
    const std::optional<int> first = index ? Strict(PetID, "PetID") : std::nullopt;
    const std::optional<int> last = first ? Strict(FeelValue, "FeelValue") : std::nullopt;
    auto* analysis = last ? Manager<AnalysisManager>() : nullptr;
    if (!analysis) return;
    PassSceneAnalysisRequest request;
    request.Index = *index;
    request.PassSceneID = Read(ToStageLevel);
    // With 101 in PetID and 103 in FeelValue, the request carries the scenes "101", "102" and
    // "103".
    request.SceneIDs = SceneRange(*first, *last);
    // The result goes only to the log, as JSON; a null result writes nothing.
    analysis->GMAnalysisPassScene(request, [](std::shared_ptr<PassSceneAnalysisResult> result) {
        if (result) eng::log::Debug("{}", JsonSerializer::SerializeToJson(*result).dump());
    });
}

// ---- memory reports ----

std::string GmCmdUIControl::GroupedBytes(std::int64_t bytes) {
    // Zero gives an empty text, so a resource without a size ends its line at "size:" instead of
    // showing a 0.
    if (bytes == 0) return {};
    std::string digits = std::to_string(bytes < 0 ? -bytes : bytes);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, counting that one, are a multiple of
        // three. In 1234567 this happens at index 1 with six left and at index 4 with three left,
        // giving 1,234,567. The test on index 0 keeps 123456 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return bytes < 0 ? "-" + out : out;
}

namespace {
// Largest first; the entries the engine gives no size come after the sized ones, ordered by the fallback key.
// (One comparison for both kinds would not be a strict order, which sorting needs.)
template <class Entry, class Fallback> void SortBySize(std::vector<Entry>& entries, Fallback fallback) {
    // The stable sort keeps entries that compare equal in the order the engine listed them.
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        const bool sizedA = a.bytes > 0;
        const bool sizedB = b.bytes > 0;
        // When just one of the two has a size, that one comes first. Sizes 0, 50, 0, 80 with
        // fallback keys 9, 1, 12, 2 end up as 80, 50, then the unsized entries with keys 12 and 9.
        if (sizedA != sizedB) return sizedA;
        return sizedA ? a.bytes > b.bytes : fallback(a) > fallback(b);
    });
}

template <class Entry> std::int64_t SumOf(const std::vector<Entry>& entries) {
    std::int64_t total = 0;
    for (const auto& entry : entries)
        total += entry.bytes;
    return total;
}
} // namespace

// Takes the clips by value because sorting reorders them. Each clip gets a line, with no
// MaxReportLines limit as in the other two reports.
std::string GmCmdUIControl::AnimationReport(std::vector<eng::census::AnimationEntry> clips) {
    SortBySize(clips, [](const auto& clip) { return clip.length; });
    std::string text = fmt::format("Ani count:{} TotalSize:{}\n", clips.size(), GroupedBytes(SumOf(clips)));
    for (const auto& clip : clips)
        text += fmt::format("{}  Ani len:{}  size:{}\n", clip.name, clip.length, GroupedBytes(clip.bytes));
    return text;
}

std::string GmCmdUIControl::TextureReport(std::vector<eng::census::TextureEntry> textures) {
    // The width is widened before multiplying so that the pixel count is computed in 64 bits:
    // 50000 by 50000 is 2500000000, more than a 32-bit int holds.
    SortBySize(textures, [](const auto& texture) { return static_cast<std::int64_t>(texture.width) * texture.height; });
    std::string text = fmt::format("Textrue count:{} TotalSize:{}\n", textures.size(), GroupedBytes(SumOf(textures)));
    // Only the lines are limited. The count and total in the heading cover every texture, and the
    // sort makes sure the largest are the ones listed.
    for (std::size_t i = 0; i < textures.size() && i < MaxReportLines; ++i)
        text += fmt::format("{}TSize{}:{}  size:{}\n", textures[i].name, textures[i].width, textures[i].height,
                            GroupedBytes(textures[i].bytes));
    return text;
}

std::string GmCmdUIControl::AudioReport(const std::vector<std::string>& models,
                                        std::vector<eng::census::AudioEntry> clips) {
    std::string text;
    // The figure names come first and are not limited, so they push the audio heading down by one
    // line each.
    for (const auto& model : models)
        text += model + "\n";
    // Length decides the order of the clips without a size, although the lines below do not print
    // it.
    SortBySize(clips, [](const auto& clip) { return clip.length; });
    text += fmt::format("Audio count:{} TotalSize:{}\n", clips.size(), GroupedBytes(SumOf(clips)));
    for (std::size_t i = 0; i < clips.size() && i < MaxReportLines; ++i)
        text += fmt::format("{}  size:{}\n", clips[i].name, GroupedBytes(clips[i].bytes));
    return text;
}

void GmCmdUIControl::OnAniMemory() {
    // The census is taken at the press and does not refresh itself; without a MemInfo text it is
    // not taken at all.
    if (MemInfo) MemInfo->text = AnimationReport(eng::census::AnimationClips());
}

void GmCmdUIControl::OnTextureMemory() {
    if (MemInfo) MemInfo->text = TextureReport(eng::census::Textures());
}

void GmCmdUIControl::OnAudioMemory() {
    // The lobby's 2D figures, found by their component's type name (inactive ones included).
    std::vector<std::string> models;
    eng::Engine::Current().ForEachObject(
        [&models](eng::GameObject& object) {
            // Adds a name for each matching component, so an object holding two of them is listed
            // twice.
            for (const eng::Component* component : object.AllComponents())
                if (component->TypeName() == PuppetModelType) models.push_back(object.name());
            return true;
        },
        true);
    if (MemInfo) MemInfo->text = AudioReport(models, eng::census::AudioClips());
}

ENG_RECORD_DEFINE(GmCmdUIControl, ENG_LISTED_FIELDS(GC_GM_CMD_UI_CONTROL_FIELDS))

} // namespace Game
