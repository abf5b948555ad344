/*
 * Lets the player narrow a list of roles with element and weapon toggles, order it by one key, and
 * get the result through a callback. ShowPanel moves the list and callback into the panel, Init
 * resets the toggles on enabling, and Confirm reads them, filters, stores the choices, sorts,
 * calls back and hides. Nothing is filtered or sorted before Confirm. SortedOrder is static and
 * works on keys taken from the roles beforehand, so it can be used with no panel open, together
 * with the stored key and order.
 */
#include "roles/ui/RoleSortingPanel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "account/data/AccountData.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "engine/storage/StoredSettings.h"
#include "items/data/ItemStaticData.h"

namespace Game {

namespace {

// A role's value under one key: a number pair, or the record id for "GetTime".
struct SortKey {
    // Compared before `second`, which only the "Close" key fills; `text` is filled only for
    // "GetTime". Unfilled parts stay equal between roles and so never decide a comparison.
    double first = 0;
    double second = 0;
    std::string text;
};

// Takes the role by non-const reference because the "FV" case recomputes its attributes. A type
// that matches no case leaves the key at its defaults, which makes all roles compare equal.
SortKey KeyOf(RoleData& role, const std::string& type, const AccountData* account) {
    SortKey key;
    if (type == RoleSortingPanel::FVType) {
        // Without an account the fight value last computed or sent.
        key.first = account ? role.FightValue(account, true) : role.FV;
    } else if (type == RoleSortingPanel::LVType) {
        key.first = role.Level;
    } else if (type == RoleSortingPanel::ClassType) {
        // A role without a class row counts as having 0 stars, so it ends up beside the lowest
        // rather than being dropped.
        const auto row = role.CharacterClassRefrenceStaticData();
        key.first = row ? row->NowStars : 0;
    } else if (type == RoleSortingPanel::GetTimeType) {
        // Ids are compared as text, character by character, so "10" would come before "9".
        key.text = role._id;
    } else if (type == RoleSortingPanel::QuailtyType) {
        const auto row = ItemStaticData::GetRoleStaticData(role.StaticID);
        key.first = row ? row->Color : 0;
    } else if (type == RoleSortingPanel::CloseType) {
        // The level decides and the experience only breaks ties: level 3 with 10 experience ranks
        // above level 2 with 900.
        key.first = role.DateLevel;
        key.second = role.DateExp;
    }
    return key;
}

// -1, 0 or 1 for x against y (numbers that are not numbers are handled by the caller).
int Compare(const SortKey& x, const SortKey& y, bool byText) {
    if (byText) return x.text < y.text ? -1 : (y.text < x.text ? 1 : 0);
    if (x.first != y.first) return x.first < y.first ? -1 : 1;
    if (x.second != y.second) return x.second < y.second ? -1 : 1;
    return 0;
}

} // namespace

void RoleSortingPanel::ShowPanel(std::vector<std::shared_ptr<RoleData>> inRoleDataList,
                                 ResultCallback inResultCallback) {
    Open(PanelCanvas::Top,
         [list = std::move(inRoleDataList), callback = std::move(inResultCallback)](RoleSortingPanel& panel) mutable {
             // The lambda is mutable so that the captured list can be moved into the panel instead
             // of copied; after one run the capture has been given away.
             panel.theRoleDataList = std::move(list);
             if (callback) panel.inCallback = std::move(callback);
         });
}

void RoleSortingPanel::OnAwake() {
    Listen(AttrSelectAllButton, &RoleSortingPanel::AttrSelectAll);
    Listen(WeaponSelectAllButton, &RoleSortingPanel::WeaponSelectAll);
    Listen(ConfirmButton, &RoleSortingPanel::Confirm);
}

std::vector<eng::ui::Toggle*> RoleSortingPanel::ElementToggles() const {
    // The order is fixed by PassesFilters, which indexes this list with numbers worked out from
    // the element. Entries may be null but must keep their place, or a later toggle would filter
    // the wrong element.
    return {LightToggle.Get(), DarkToggle.Get(), FireToggle.Get(), IceToggle.Get(), WindToggle.Get()};
}

std::vector<eng::ui::Toggle*> RoleSortingPanel::WeaponToggles() const {
    // Entry n - 1 belongs to SpecialWeapon n, so this order must follow the weapon numbers; a null
    // toggle still takes up its slot.
    return {SwordToggle.Get(),  ArrowToggle.Get(),  SpearToggle.Get(),   MagicToggle.Get(),
            HammerToggle.Get(), DrggerToggle.Get(), KnucklesToggle.Get()};
}

std::vector<std::pair<eng::ui::Toggle*, const char*>> RoleSortingPanel::KeyToggles() const {
    return {{FVToggle.Get(), FVType},           {LVToggle.Get(), LVType},           {ClassToggle.Get(), ClassType},
            {GetTimeToggle.Get(), GetTimeType}, {QuailtyToggle.Get(), QuailtyType}, {CloseToggle.Get(), CloseType}};
}

std::string RoleSortingPanel::StoredSortType() {
    return eng::StoredSettings::Instance().GetString(RoleSortTypeKey, FVType);
}

int RoleSortingPanel::StoredOrderFactor() {
    // Descending is the fallback both when nothing is stored and when the stored text is something
    // else, in line with the starting factor in Confirm.
    return eng::StoredSettings::Instance().GetString(RoleQueueTypeKey, DescendingType) == AscendingType ? 1 : -1;
}

// Uses SetIsOnWithoutNotify throughout, so putting the toggles into their opening state does not
// set off their change listeners.
void RoleSortingPanel::Init() {
    for (auto* toggle : ElementToggles())
        if (toggle) toggle->SetIsOnWithoutNotify(true);
    for (auto* toggle : WeaponToggles())
        if (toggle) toggle->SetIsOnWithoutNotify(true);
    const std::string key = StoredSortType();
    const auto keys = KeyToggles();
    // A stored key that matches none of the six names switches every key toggle off. Confirm then
    // finds no key and the filtered roles keep their incoming order.
    for (const auto& [toggle, name] : keys)
        if (toggle) toggle->SetIsOnWithoutNotify(key == name);
    const std::string order = eng::StoredSettings::Instance().GetString(RoleQueueTypeKey, DescendingType);
    if (Ascending) Ascending->SetIsOnWithoutNotify(order == AscendingType);
    if (Descending) Descending->SetIsOnWithoutNotify(order == DescendingType);
    _RoleDatas.clear();
}

namespace {
void SwitchAll(const std::vector<eng::ui::Toggle*>& toggles) {
    // Settled before any toggle changes, so all of them receive the same target state. With four
    // of five on, one press turns all five on and the next turns all five off. A null toggle
    // counts as on and cannot block the switch to off.
    const bool allOn = std::all_of(toggles.begin(), toggles.end(), [](auto* t) { return !t || t->isOn(); });
    for (auto* toggle : toggles)
        if (toggle) toggle->SetIsOn(!allOn);
}
} // namespace

void RoleSortingPanel::AttrSelectAll() {
    SwitchAll(ElementToggles());
}

void RoleSortingPanel::WeaponSelectAll() {
    SwitchAll(WeaponToggles());
}

// Only a toggle that exists and is off can reject a role. Without a character row both numbers are
// 0, which no toggle covers, so such a role passes every filter.
bool RoleSortingPanel::PassesFilters(const RoleData& role) const {
    const auto row = role.CharacterStaticData();
    const int element = row ? row->Element : 0;
    const int weapon = row ? row->SpecialWeapon : 0;
    // Element 9 to 14 without Thunder (13) maps onto the five toggles; weapons 1 to 7 onto the seven.
    const auto elements = ElementToggles();
    // Element 12 gives index 3 (IceToggle) and 14 gives 4 (WindToggle), closing the gap at 13.
    // Element 13 and anything outside the range give -1 and skip the check.
    const int elementIndex = element >= 9 && element <= 12 ? element - 9 : (element == 14 ? 4 : -1);
    if (elementIndex >= 0 && elements[static_cast<std::size_t>(elementIndex)] &&
        !elements[static_cast<std::size_t>(elementIndex)]->isOn())
        return false;
    const auto weapons = WeaponToggles();
    // The range check keeps the index within the seven entries: weapon 3 reads entry 2,
    // SpearToggle.
    if (weapon >= 1 && weapon <= 7 && weapons[static_cast<std::size_t>(weapon - 1)] &&
        !weapons[static_cast<std::size_t>(weapon - 1)]->isOn())
        return false;
    return true;
}

std::vector<std::size_t> RoleSortingPanel::SortedOrder(const std::vector<std::shared_ptr<RoleData>>& roles,
                                                       const std::string& inSortType, int inFactor,
                                                       const AccountData* account) {
    // Each key is computed once before sorting, so the fight value is not recalculated in every
    // comparison and cannot change halfway through. A null role gets the default key and keeps its
    // slot, which keeps positions in `keys` and `roles` aligned.
    std::vector<SortKey> keys;
    keys.reserve(roles.size());
    for (const auto& role : roles)
        keys.push_back(role ? KeyOf(*role, inSortType, account) : SortKey{});
    std::vector<std::size_t> order(roles.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const bool byText = inSortType == GetTimeType;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const bool nanA = std::isnan(keys[a].first);
        const bool nanB = std::isnan(keys[b].first);
        // A NaN is neither smaller nor greater than any number, which would break the consistent
        // ordering the sort requires. This test comes before the factor is applied, so NaN keys go
        // last in both directions, and two of them count as equal.
        if (nanA || nanB) return !nanA && nanB;
        // With factor -1, levels 50 and 30 compare as 1, times -1 is -1, so 50 goes first. Equal
        // keys give 0 under either factor, and the stable sort leaves them in their incoming
        // order.
        return Compare(keys[a], keys[b], byText) * inFactor < 0;
    });
    return order;
}

void RoleSortingPanel::Confirm() {
    std::vector<std::shared_ptr<RoleData>> filtered;
    for (const auto& role : theRoleDataList)
        if (role && PassesFilters(*role)) filtered.push_back(role);
    // With neither order toggle on, the sort is descending and the stored order is left as it was.
    int factor = -1;
    if (Ascending && Ascending->isOn()) {
        eng::StoredSettings::Instance().SetString(RoleQueueTypeKey, AscendingType);
        factor = 1;
    } else if (Descending && Descending->isOn()) {
        eng::StoredSettings::Instance().SetString(RoleQueueTypeKey, DescendingType);
    }
    const auto keys = KeyToggles();
    std::string key;
    // The first toggle that is on wins, in KeyToggles order, should several be on. With none on,
    // `key` stays empty and the sort changes nothing.
    for (const auto& [toggle, name] : keys)
        if (toggle && toggle->isOn()) {
            key = name;
            break;
        }
    // The key is remembered only when there was something to compare.
    if (!key.empty() && filtered.size() >= 2) eng::StoredSettings::Instance().SetString(RoleSortTypeKey, key);
    const AccountData* account = AccountRecord();
    std::vector<std::shared_ptr<RoleData>> sorted;
    sorted.reserve(filtered.size());
    // The returned positions refer to `filtered`, not to theRoleDataList, which keeps its full
    // content and order.
    for (const std::size_t index : SortedOrder(filtered, key, factor, account))
        sorted.push_back(filtered[index]);
    // The callback also runs when no role passed the filters, with an empty list, so a receiver
    // has to cope with that. It runs before the panel hides.
    if (inCallback) inCallback(std::move(sorted));
    Hide();
}

ENG_RECORD_DEFINE(RoleSortingPanel, ENG_FIELD(SwordToggle), ENG_FIELD(ArrowToggle), ENG_FIELD(SpearToggle),
                  ENG_FIELD(MagicToggle), ENG_FIELD(HammerToggle), ENG_FIELD(DrggerToggle), ENG_FIELD(KnucklesToggle),
                  ENG_FIELD(LightToggle), ENG_FIELD(DarkToggle), ENG_FIELD(FireToggle), ENG_FIELD(IceToggle),
                  ENG_FIELD(WindToggle), ENG_FIELD(FVToggle), ENG_FIELD(LVToggle), ENG_FIELD(ClassToggle),
                  ENG_FIELD(GetTimeToggle), ENG_FIELD(QuailtyToggle), ENG_FIELD(CloseToggle), ENG_FIELD(Ascending),
                  ENG_FIELD(Descending), ENG_FIELD(AttrSelectAllButton), ENG_FIELD(WeaponSelectAllButton),
                  ENG_FIELD(ConfirmButton))

} // namespace Game
