/*
 * Opens the lucky-cat page with its table and record, draws the next step and runs a draw from
 * button to reward popup. SetData is the one place that works out the next step; Play relies on
 * the step and the account kind it stored, so it must have run before a draw. Play sends the
 * request, and its reply goes through OnPlayed to the Reveal coroutine, which rolls the wheels,
 * stores the new balance and calls SetData again. _IsPlaying spans that whole path and keeps a
 * second draw from starting.
 */
#include "events/ui/LuckyCatPanel.h"

#include <algorithm>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/MathHelper.h"
#include "core/VersionControlManager.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "engine/storage/StoredSettings.h"
#include "events/LuckyCatEvent.h"
#include "events/ui/widgets/EventCountdown.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "shops/data/ShopLinks.h"

namespace Game {

namespace {

constexpr eng::Color kNameColor{1.0f, 0.88f, 0.34f, 1.0f};
constexpr eng::Color kAmountColor{0.44f, 0.92f, 1.0f, 1.0f};
constexpr int kWheelMax = 99999;

// Without an account record the balance counts as 0, so Play turns down a step with a positive
// cost.
std::int64_t GoldBalance() {
    const AccountData* data = LuckyCatPanel::AccountRecord();
    return data && data->Info ? data->Info->Gold() : 0;
}

void SetLabel(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

} // namespace

std::string LuckyCatPanel::WinnerLine(const RewardRecordMsg& winner) {
    return UiText::GetFormat("UI_LuckyCatRecordMsg", EngineHelper::AddColorTag(winner.Name, kNameColor),
                             EngineHelper::AddColorTag(std::to_string(winner.GetGold), kAmountColor));
}

void LuckyCatPanel::ShowPanel(std::function<void(LuckyCatPanel*)> inCallback) {
    OpenOrNull(PanelCanvas::Main, std::move(inCallback));
}

void LuckyCatPanel::OpenChosenVariant(std::function<void(LuckyCatPanel*)> inCallback) {
    // Shared because both the failure path and the nested replies need the one callback; each
    // outcome calls it once.
    auto done = std::make_shared<std::function<void(LuckyCatPanel*)>>(std::move(inCallback));
    const auto fail = [done] {
        if (*done) (*done)(nullptr);
    };
    AccountManager* account = AccountModel();
    LuckyCatEvent* manager = account ? LuckyCatManagerOf(*account, ChooseLuckyCatVariant(*account)) : nullptr;
    if (!manager) return fail();
    manager->QueryTable(false, [manager, done, fail](std::shared_ptr<LuckyCatTable> table) {
        // A table outside its time ends here, before a record is asked for or a page opened.
        if (!table || !table->CheckTime()) return fail();
        manager->QueryRecord(true, [done, fail, table](std::shared_ptr<LuckyCatRecord> record) {
            if (!record) return fail();
            ShowPanel([done, table, record](LuckyCatPanel* page) {
                if (page) page->SetData(table, record);
                if (*done) (*done)(page);
            });
        });
    });
}

void LuckyCatPanel::OnAwake() {
    Listen(PlayButton, &LuckyCatPanel::Play);
}

void LuckyCatPanel::OnEnable() {
    // A flag left set from an earlier showing would make Play ignore the button.
    _IsPlaying = false;
}

void LuckyCatPanel::Update() {
    if (_NowTable) EventCountdown::Write(_NowTable->EndTime, Day.Get(), Hour.Get(), Min.Get(), Sec.Get());
}

// The clamp keeps the text at one to five characters without a sign, so the unsigned padding
// length below cannot wrap. 250 becomes 0, 0, 2, 5, 0, while 120000 shows as 99999.
std::vector<std::string> LuckyCatPanel::WheelDigits(int amount) {
    std::string text = std::to_string(std::clamp(amount, 0, kWheelMax));
    text.insert(0, WheelCount - text.size(), '0');
    std::vector<std::string> digits;
    for (char digit : text)
        digits.emplace_back(1, digit);
    return digits;
}

void LuckyCatPanel::SetData(std::shared_ptr<LuckyCatTable> inTable, std::shared_ptr<LuckyCatRecord> inRecord) {
    // Drawn before the table check, so the balance is updated even when there is no table.
    SetLabel(NowGold, UiText::GetFormat("UI_GodOfWealth_NowDiamond", GoldBalance()));
    AccountManager* account = AccountModel();
    // Worked out again at each redraw; Play picks the manager by this flag.
    _IsNewAccount = account && ChooseLuckyCatVariant(*account) == LuckyCatVariant::NewAccount;
    _NowTable = std::move(inTable);
    _NowRecord = std::move(inRecord);
    if (!_NowTable) return;

    eng::StoredSettings& settings = eng::StoredSettings::Instance();
    // A new account has one fixed marker. The general event's key also takes the end time, so a
    // run with another end time can be told apart from one already seen.
    if (_IsNewAccount)
        settings.SetInt(std::string(VersionControlManager::LuckyCat_NewAccount), 1);
    else
        settings.SetInt(BaseBusinessActivityTable::SeenMarkerKey(VersionControlManager::LuckyCat, _NowTable->EndTime),
                        1);
    FillWinners();

    const LuckyCatNextStep next = NextLuckyCatStep(*_NowTable, _NowRecord.get());
    // When the step cannot be told, the one from the previous draw of the page stays. A known
    // index of -1 means no step is left and resets the step data.
    if (next.Known) {
        _NextStepIndex = next.Index;
        _NextStepData = next.Index >= 0 ? _NowTable->Datas[static_cast<std::size_t>(next.Index)] : LuckyCatStepData{};
    }
    const bool hasNext = _NextStepIndex >= 0;
    // The next step itself counts as left: with 8 steps and index 3, 5 draws remain.
    const int left = hasNext ? static_cast<int>(_NowTable->Datas.size()) - _NextStepIndex : 0;
    SetLabel(Times, std::to_string(left));
    SetLabel(CostGold, std::to_string(hasNext ? _NextStepData.GoldCost : 0));
    SetLabel(MaxGold,
             UiText::GetFormat("UI_GodOfWealth_Reward", std::to_string(hasNext ? _NextStepData.GetGoldMax() : 0)));
    if (DisableButton) DisableButton->SetActive(!hasNext);
}

void LuckyCatPanel::FillWinners() {
    if (!Message || !_NowTable) return;
    std::string lines;
    for (auto it = _NowTable->PlayMsg.rbegin(); it != _NowTable->PlayMsg.rend(); ++it)
        lines += WinnerLine(*it) + "\n";
    Message->text = lines;
}

void LuckyCatPanel::Play() {
    // An index of -1 also stops here, so _NextStepData below belongs to a real step.
    if (_IsPlaying || _NextStepIndex < 0) return;
    const int cost = _NextStepData.GoldCost;
    if (GoldBalance() < cost) {
        const auto gold = ItemStaticData::GetStaticData(ItemStaticData::GoldItemID);
        MessageBoxControl::ShowMessage(
            UiText::Get("UI_MsgBox_Confirm"),
            UiText::GetFormat("UI_MsgBox_DKPNotEnough", gold ? gold->ItemName() : std::string()));
        return;
    }
    AccountManager* account = AccountModel();
    LuckyCatEvent* manager = nullptr;
    if (account)
        manager = _IsNewAccount ? static_cast<LuckyCatEvent*>(LuckyCatManagerOf(*account, LuckyCatVariant::NewAccount))
                                : LuckyCatManagerOf(*account, LuckyCatVariant::General);
    if (!manager) return;
    // Set before the request goes out, so a second press while the reply is pending does nothing.
    _IsPlaying = true;
    // Only the text drops by the cost; the account record keeps its old gold until Reveal stores
    // the balance from the result.
    SetLabel(NowGold, UiText::GetFormat("UI_GodOfWealth_NowDiamond", GoldBalance() - cost));
    // The reply may come after the page is gone, so it holds a handle to the page and checks it
    // first.
    manager->Play([self = Self(), manager](std::shared_ptr<LuckyCatResult> result) {
        LuckyCatPanel* page = self.Get();
        if (!page) return;
        if (!result) {
            // No reveal will run to clear the flag, so it is cleared here and the button works
            // again.
            page->_IsPlaying = false;
            return;
        }
        page->OnPlayed(result);
        ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::LuckyCat);
        if (AccountManager* model = AccountModel()) {
            const auto& record = manager->RecordQuery.Held;
            ClientServices::Current().Get<ShopLinks>().RefreshLuckyCatOffers(*model,
                                                                             record ? record->StepID : std::string());
        }
    });
}

void LuckyCatPanel::OnPlayed(std::shared_ptr<LuckyCatResult> result) {
    StartCoroutine(Reveal(std::move(result)));
}

eng::Routine LuckyCatPanel::Reveal(std::shared_ptr<LuckyCatResult> result) {
    const std::vector<std::string> digits = WheelDigits(result->GetGold);
    // Shared with the wheels' callbacks, each of which adds one when its wheel rests.
    auto stopped = std::make_shared<int>(0);
    for (int i = 0; i < WheelCount; ++i) {
        LuckyCatAutoScroll* wheel = static_cast<std::size_t>(i) < LuckyCatNubers.size()
                                        ? LuckyCatNubers[static_cast<std::size_t>(i)].Get()
                                        : nullptr;
        // Each wheel gets its own length, so they need not stop together.
        const float seconds = MathHelper::RandomFloat(2.0f, 2.5f);
        if (wheel)
            wheel->Play(digits[static_cast<std::size_t>(i)], seconds, [stopped] { ++*stopped; });
        else
            ++*stopped;
    }
    eng::WaitUntil allStopped{[stopped] { return *stopped >= WheelCount; }};
    co_yield allStopped;

    // Stored after the wheels rest, so the balance does not give the win away, and before SetData,
    // which reads the account record to draw it.
    if (AccountData* data = AccountRecord(); data && data->Info) data->Info->SetGold(result->NowGold);
    SetData(_NowTable, _NowRecord);
    co_yield eng::WaitSeconds{PopupDelaySeconds};

    // The popup carries the full amount won, even where the wheels stop at 99999.
    OpenScreen(RewardPopupScreen,
               {.title = UiText::Get("UI_MsgBox_GetItem"), .items = {ItemData::CreateGoldItem(result->GetGold)}});
    // Cleared last, so no new draw can start during the roll or the popup delay.
    _IsPlaying = false;
}

ENG_RECORD_DEFINE(LuckyCatPanel, ENG_LISTED_FIELDS(GC_LUCKY_CAT_PANEL_FIELDS))

} // namespace Game
