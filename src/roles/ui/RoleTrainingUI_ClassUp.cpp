/*
 * Shows what one more class would give a role, then asks the server side for it through
 * RoleManager. SetData builds a throwaway copy of the owned role one class higher and fills the
 * "now" and "next" widgets from the two records. OK checks fragments, then money, asks before
 * spending the universal item, and hands the agreed costs to AddClass. The reply comes back later
 * to OnAddClassReply, which leaves the tab before announcing the gains. The tab keeps only the
 * role id between calls, and every step looks the record up again.
 */
#include "roles/ui/RoleTrainingUI_ClassUp.h"

#include <cstdlib>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/MiscSetting.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/FightValueUpMessageUI.h"
#include "core/ui/FloatingUpMessage_Fast.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "core/widgets/CustomColor.h"
#include "engine/assets/BindByPath.h"
#include "engine/base/Log.h"
#include "engine/ui/Listen.h"
#include "engine/ui/RectTransform.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "net/json/JsonSerializer.h"
#include "quests/QuestManager.h"
#include "roles/RoleAttrFormat.h"
#include "roles/RoleManager.h"
#include "roles/RoleTrainingRules.h"
#include "roles/ui/RoleScreenParts.h"
#include "roles/ui/RoleTrainingPanel.h"

namespace Game {

namespace {

using MessageResult = MessageBoxControl::eMessageBoxResult;
using role_screen::Account;
using role_screen::SetFill;

using Access = ModelAccess<RoleTrainingUI_ClassUp>;

// Works on a fresh AttributeData filled from the role's static attributes alone, so the role's own
// Attr is read but not changed. A role without Attr yields the alive value of an empty set.
int AliveValueOf(const RoleData& role) {
    AttributeData set;
    if (role.Attr) set.CalculateAttr(role.Attr->AttributeStaticData(), 1);
    return set.AliveValue();
}

// A missing class row shows 0 stars out of the limit instead of keeping the stars of the role
// shown before.
void ShowStars(const eng::Ref<IconStarControl>& stars, const CharacterClassRefrenceStaticData* row, int limit) {
    if (stars) stars->SetData(row ? row->NowStars : 0, limit);
}

} // namespace

void RoleTrainingUI_ClassUp::Awake() {
    // Binding comes first because the Listen calls below need the button references already
    // resolved.
    eng::BindByPath(*this);
    eng::ui::Listen(OKButton, *this, &RoleTrainingUI_ClassUp::OK);
    eng::ui::Listen(CancelButton, *this, &RoleTrainingUI_ClassUp::Cancel);
}

// Looked up on each call instead of cached, so a caller that runs after a reply or a dialog works
// on the account's current record.
std::shared_ptr<RoleData> RoleTrainingUI_ClassUp::_RoleData() const {
    const auto account = Account();
    return account ? account->GetRoleDataByID(_RoleID) : nullptr;
}

void RoleTrainingUI_ClassUp::SetData(const std::string& inRoleID) {
    _RoleID = inRoleID;
    const auto role = _RoleData();
    const auto classRow = role ? role->CharacterClassRefrenceStaticData() : nullptr;
    if (!classRow || classRow->IsMaxClass()) return;
    const auto account = Account();
    // The preview has to be a deep copy: raising Class on the account's own record would make the
    // role look classed up before any request was sent.
    auto next = JsonSerializer::DeepClone(role);
    if (!next) return;
    // The order matters. Class changes first, then the static rows are reset to match it, and only
    // then are the attributes recalculated from them. A role at class 2 is thus previewed with the
    // row and attributes of class 3.
    ++next->Class;
    next->ResetStaticData();
    if (account) next->ResetAttribute(*account);

    const auto row = CharacterStaticData::GetStaticData(_RoleID);
    const int starLimit = row ? row->StarLimit : 0;
    if (ElementIcon && row) ElementIcon->sprite = MiscSetting::Instance().GetElementIcon(row->Element);
    EngineHelper::SetTextValue(RoleName, row ? row->CHAR_NAME() : std::string());
    ShowStars(IconStarControl_Now, classRow.get(), starLimit);
    ShowStars(IconStarControl_Next, next->CharacterClassRefrenceStaticData().get(), starLimit);
    EngineHelper::SetTextValue(AttackValue_Now, RoleAttrFormat::DefaultNumber(role->FightValue(nullptr, false)));
    EngineHelper::SetTextValue(AttackValue_Next, RoleAttrFormat::DefaultNumber(next->FightValue(nullptr, false)));
    EngineHelper::SetTextValue(AliveValue_Now, RoleAttrFormat::Integer(AliveValueOf(*role)));
    EngineHelper::SetTextValue(AliveValue_Next, RoleAttrFormat::Integer(AliveValueOf(*next)));
    // No percentage is shown on this tab, so both texts are blanked to remove whatever the layout
    // holds.
    EngineHelper::SetTextValue(Percent_Now, "");
    EngineHelper::SetTextValue(Percent_Mext, "");

    // OK reads the stock through the same function, so the bars shown here and the costs charged
    // there follow one rule.
    const auto stock = role_training::ReadFragments(*classRow, Access::Manager<ItemManager>());
    EngineHelper::SetTextValue(FragmentCount, stock.CountText());
    SetFill(FragmentBar, stock.OwnFill());
    SetFill(UniversalFragmentBar, stock.UniversalFill());

    if (CostMoneyText) {
        CostMoneyText->text = std::to_string(classRow->CostMoney);
        // Without account info the money counts as 0, so any positive cost turns red. The
        // comparison matches the one in OK: with a cost of 1000, 999 is red and 1000 is white.
        const int money = account && account->Info ? account->Info->Money : 0;
        CostMoneyText->color = money < classRow->CostMoney ? eng::Color::red : eng::Color::white;
    }
    ShowPassives(*role);
}

// Rows are matched to class steps by position: entry 0 of PassiveInfoList belongs to class 0.
// Everything is hidden first, because a previous role may have filled more rows than this one
// needs.
void RoleTrainingUI_ClassUp::ShowPassives(const RoleData& role) {
    for (const auto& item : PassiveInfoList)
        if (item) item->gameObject().SetActive(false);
    if (FlashObject) FlashObject->SetActive(false);
    const CustomColor* colors = gameObject().GetComponent<CustomColor>();
    const std::size_t steps = CharacterClassRefrenceStaticData::CharacterClassDataMap(_RoleID).size();
    // Bounded by both the widgets and the role's class steps: 6 widgets and 4 steps fill rows 0 to
    // 3, and the last two stay hidden.
    for (std::size_t c = 0; c < PassiveInfoList.size() && c < steps; ++c) {
        const int cls = static_cast<int>(c);
        const auto row = CharacterClassRefrenceStaticData::GetStaticData(_RoleID, cls);
        AttrItem* item = PassiveInfoList[c].Get();
        // A step without a passive leaves its row hidden and does not move later steps up, so
        // position and class number stay in line. If that step is the next one, the highlight
        // stays hidden too.
        if (!row || row->PassiveInfo.empty() || !item) continue;
        item->gameObject().SetActive(true);
        item->SetData(LocalizationText::Get(row->PassiveInfoTitle), LocalizationText::Get(row->PassiveInfo));
        const int entry = role_training::PassiveColorEntry(cls, role.Class);
        if (item->AttrValue_1) item->AttrValue_1->color = colors ? colors->At(entry) : eng::Color::white;
        // Only the next step gets past this point. For a role at class 2 that is row 3.
        if (entry != 1 || !FlashObject) continue;
        // The highlight sits behind the next step's row, sized to it.
        eng::GameObject& flash = *FlashObject;
        const auto& rowRect = eng::ui::RectTransform::Of(item->gameObject());
        flash.SetParent(&item->gameObject(), false);
        auto& flashRect = eng::ui::RectTransform::Of(flash);
        flashRect.SetSize({rowRect.width(), rowRect.height()});
        // Half the row height downwards: a row 80 high puts the highlight at y = -40.
        flashRect.anchoredPosition = {0.0f, -rowRect.height() / 2.0f};
        flash.SetAsFirstSibling();
        flash.SetActive(true);
    }
}

// The fragment check comes before the money check, so a player short of both sees only the
// material message. Nothing is sent until each check has passed and a needed confirmation was
// given.
void RoleTrainingUI_ClassUp::OK() {
    const auto role = _RoleData();
    const auto classRow = role ? role->CharacterClassRefrenceStaticData() : nullptr;
    const ItemManager* items = Access::Manager<ItemManager>();
    const auto account = Account();
    if (!classRow || !items || !account || !account->Info) return;
    const auto stock = role_training::ReadFragments(*classRow, items);
    const auto split = role_training::SplitClassUp(stock.own, stock.universal, stock.need);
    if (!split.enough) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                       LocalizationText::Get("UI_Skill_ErrMsg_MaterialError"));
        return;
    }
    // Having exactly the cost is enough. Falling short offers the money screen and ends this
    // attempt, so the player has to confirm the class-up again afterwards.
    if (account->Info->Money < classRow->CostMoney) {
        MessageBoxControl::CheckMessage(
            LocalizationText::Get("UI_MsgBox_Confirm"), LocalizationText::Get("UI_MsgBox_MoneyNotEnoughConfirmBuy"),
            [](MessageResult answer) {
                if (answer != MessageResult::Yes) return;
                if (LobbyLinks& lobby = ClientServices::Current().Get<LobbyLinks>(); lobby.BarUp())
                    lobby.Open(LobbyScreen::BuyMoney);
                else
                    eng::log::Warning("RoleTrainingUI_ClassUp: no lobby bar to buy money");
            });
        return;
    }
    // An empty id means there is no such fragment item, and AddClass is then given null for it.
    const auto own = stock.ownId.empty() ? nullptr : items->GetItemByID(stock.ownId);
    const auto universal = stock.universalId.empty() ? nullptr : items->GetItemByID(stock.universalId);
    // A split the own fragments cover alone goes out without a question. With a universalCost of
    // 20, the box below names that 20 first.
    if (split.universalCost < 1) {
        AddClass(own, universal, split.ownCost, 0);
        return;
    }
    MessageBoxControl::CheckMessage(
        LocalizationText::Get("UI_MsgBox_Confirm"),
        LocalizationText::GetFormat("UI_Role_Star_AddClass_UseHeroChip", split.universalCost),
        [self = eng::Ref<RoleTrainingUI_ClassUp>(this), own, universal, split](MessageResult answer) {
            // The answer arrives after OK has returned, so the items and the split are captured by
            // value, and the tab through a Ref that is tested before use.
            if (answer != MessageResult::Yes) return;
            if (RoleTrainingUI_ClassUp* tab = self.Get())
                tab->AddClass(own, universal, split.ownCost, split.universalCost);
        });
}

void RoleTrainingUI_ClassUp::AddClass(const std::shared_ptr<ItemData>& inFragment,
                                      const std::shared_ptr<ItemData>& inUniversalFragment, int inFragmentCost,
                                      int inUniversalCost) {
    const auto role = _RoleData();
    if (!role) return;
    RoleManager* roles = Access::Manager<RoleManager>();
    if (!roles) return;
    // Taken before the request, because the reply needs the old value for its popup and the record
    // may have changed by then.
    const int oldFightValue = role_training::TruncatedFightValue(*role);
    const auto classRow = role->CharacterClassRefrenceStaticData();
    const auto classAttributes = classRow ? classRow->AttributeStaticData() : nullptr;
    // Raised only after the last early return. From here both branches of the callback must hide
    // the same flag, or the overlay would stay up.
    ConnectionUI::Show(AddClassFlag);
    roles->AddClass(
        role->StaticID, inFragment, inUniversalFragment, inFragmentCost, inUniversalCost,
        [self = eng::Ref<RoleTrainingUI_ClassUp>(this), oldFightValue, classAttributes](std::shared_ptr<RoleData> up) {
            if (RoleTrainingUI_ClassUp* tab = self.Get())
                tab->OnAddClassReply(up, oldFightValue, classAttributes);
            else
                ConnectionUI::Hide(AddClassFlag);
        });
}

// Runs for success and failure alike. The overlay and the tab are closed first, so a failed
// request still returns the player to the ability tab, without toasts, effect or quest report.
void RoleTrainingUI_ClassUp::OnAddClassReply(const std::shared_ptr<RoleData>& role, int oldFightValue,
                                             const std::shared_ptr<AttributeStaticData>& oldClassAttributes) {
    ConnectionUI::Hide(AddClassFlag);
    Cancel();
    if (!role) return;
    const auto newRow = role->CharacterClassRefrenceStaticData();
    if (const auto newAttributes = newRow ? newRow->AttributeStaticData() : nullptr)
        for (const auto& toast : role_training::GainToasts(oldClassAttributes.get(), *newAttributes))
            FloatingUpMessage_Fast::Show(toast);
    // A class step whose passive has no title gets no passive toast.
    if (newRow && !newRow->PassiveInfoTitle.empty())
        FloatingUpMessage_Fast::Show(
            LocalizationText::GetFormat("UI_RoleUI_UpgradeInfo", LocalizationText::Get(newRow->PassiveInfoTitle) + " " +
                                                                     LocalizationText::Get(newRow->PassiveInfo)));
    // Shown even when the value did not change.
    FightValueUpMessageUI::Show(oldFightValue, role_training::TruncatedFightValue(*role), 0.0f);
    RoleTrainingPanel::RefreshRoleScreen();
    RoleTrainingPanel::PlayRoleEffect(MiscSetting::Instance().FX_UI_Role_AddClass);
    if (QuestManager* quests = Access::Manager<QuestManager>()) {
        // Quest progress takes a numeric id, so the static id is parsed as decimal; strtoll gives
        // 0 for text that does not start with a number.
        const long long id = std::strtoll(role->StaticID.c_str(), nullptr, 10);
        quests->ProcessQuestProgress(QuestManager::QuestType::RoleStar, id, role->Class);
    }
}

// Also called by OnAddClassReply. The panel is searched for among the parents, and without one the
// call does nothing.
void RoleTrainingUI_ClassUp::Cancel() {
    if (RoleTrainingPanel* panel = gameObject().GetComponentInParent<RoleTrainingPanel>())
        panel->OnToogle_Ability(true);
}

// Lists the widget references only; _RoleID is set at run time by SetData and stays out of the
// record.
ENG_RECORD_DEFINE(RoleTrainingUI_ClassUp, ENG_FIELD(ElementIcon), ENG_FIELD(RoleName), ENG_FIELD(IconStarControl_Now),
                  ENG_FIELD(IconStarControl_Next), ENG_FIELD(AttackValue_Now), ENG_FIELD(AttackValue_Next),
                  ENG_FIELD(AliveValue_Now), ENG_FIELD(AliveValue_Next), ENG_FIELD(Percent_Now),
                  ENG_FIELD(Percent_Mext), ENG_FIELD(FragmentCount), ENG_FIELD(FragmentBar),
                  ENG_FIELD(UniversalFragmentBar), ENG_FIELD(CostMoneyText), ENG_FIELD(PassiveInfoList),
                  ENG_FIELD(FlashObject), ENG_FIELD(OKButton), ENG_FIELD(CancelButton))

} // namespace Game
