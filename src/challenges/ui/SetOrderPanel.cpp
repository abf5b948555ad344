/*
 * Lets the player put the account's roles into a fighting order and hands the result to a
 * callback. ShowPanel copies the order and builds the entries; picking and cancelling change that
 * copy, and RefreshOrder then redraws the numbers from it. The role ids in the order are positions
 * in NetPlayerItems, so the entries must be made in the order of the role map. Confirm and Close
 * both hide the panel before they report.
 */
#include "challenges/ui/SetOrderPanel.h"

#include <algorithm>
#include <string>

#include "account/data/AccountData.h"
#include "challenges/AIPVPManager.h"
#include "challenges/ChallengeScreenParts.h"
#include "challenges/ui/NetPlayerItem.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/model/GameControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"

namespace Game {

ENG_RECORD_DEFINE(SetOrderPanel, ENG_FIELD(NetPlayerItems), ENG_LISTED_FIELDS(GC_SET_ORDER_PANEL_FIELDS))

void SetOrderPanel::OnAwake() {
    Listen(ConfirmButton, &SetOrderPanel::Confirm);
    Listen(CloseButton, &SetOrderPanel::Close);
    if (EntryTemplate) EntryTemplate->SetActive(false);
}

void SetOrderPanel::ShowPanel(const Game::AIPVPOrder& inOrder, Callback inCallback) {
    AIPVPOrder.Copy(inOrder);
    OnResult = std::move(inCallback);
    gameObject().SetActive(true);
    // Without an account the entries of an earlier showing stay and only their numbers are
    // redrawn.
    if (const auto account = GameControl::Existing() ? GameControl::Existing()->AccountData() : nullptr)
        SetDisplay(*account);
    else
        RefreshOrder();
}

void SetOrderPanel::SetDisplay(const AccountData& inAccount) {
    for (const auto& entry : NetPlayerItems)
        if (NetPlayerItem* item = entry.Get()) eng::Destroy(item->gameObject());
    NetPlayerItems.clear();
    // Taken from the account and not from the entries, so Confirm can complete the order even
    // without an entry template.
    roleCount_ = static_cast<int>(inAccount.RoleMap.size());
    eng::GameObject* source = EntryTemplate.Get();
    if (source) {
        // Counts along with the role map, so the id given to the buttons equals the entry's index
        // in NetPlayerItems.
        int id = 0;
        for (const auto& [character, role] : inAccount.RoleMap) {
            eng::GameObject* made = eng::Instantiate(
                *source, source->transform().parent() ? &source->transform().parent()->gameObject() : &gameObject());
            made->SetActive(true);
            made->SetName("Role_" + character);
            NetPlayerItem* item = made->GetOrAddComponent<NetPlayerItem>();
            const auto row = CharacterStaticData::GetStaticData(character);
            if (item->Name) item->Name->text = row ? LocalizationText::Get(row->NAME) : character;
            if (item->RoleImage && row) item->RoleImage->sprite = row->Icon;
            if (eng::GameObject* pick = Child(*made, "Pick"))
                if (auto* button = pick->GetComponent<eng::ui::Button>())
                    Listen(*button, &SetOrderPanel::OnSetNewOrder, id);
            if (eng::GameObject* cancel = Child(*made, "Cancel"))
                if (auto* button = cancel->GetComponent<eng::ui::Button>())
                    Listen(*button, &SetOrderPanel::OnCancelOrder, id);
            NetPlayerItems.emplace_back(item);
            ++id;
        }
    }
    RefreshOrder();
}

void SetOrderPanel::RefreshOrder() {
    // All markers are hidden first, so a role that was cancelled or moved keeps no old number.
    for (const auto& entry : NetPlayerItems)
        if (NetPlayerItem* item = entry.Get())
            if (eng::GameObject* text = Child(item->gameObject(), OrderKey); text && text->transform().parent())
                text->transform().parent()->gameObject().SetActive(false);
    // A confirmed order also lists the roles not picked, so it can be longer than the places that
    // get a number.
    const int shown = std::min(static_cast<int>(AIPVPOrder.Order.size()), AIPVPManager::PVPFightCount);
    for (int p = 0; p < shown; ++p) {
        const int role = AIPVPOrder.Order[static_cast<std::size_t>(p)];
        if (role < 0 || role >= static_cast<int>(NetPlayerItems.size())) continue;
        NetPlayerItem* item = NetPlayerItems[static_cast<std::size_t>(role)].Get();
        eng::GameObject* text = item ? Child(item->gameObject(), OrderKey) : nullptr;
        if (!text) continue;
        // Places count from 1 on screen: for the order {3, 1}, entry 3 shows "1" and entry 1 shows
        // "2".
        if (auto* label = text->GetComponent<eng::ui::Text>()) label->text = std::to_string(p + 1);
        if (text->transform().parent()) text->transform().parent()->gameObject().SetActive(true);
    }
}

void SetOrderPanel::OnSetNewOrder(int inRoleId) {
    // A role stands in the order once, and a full order takes no more until one is cancelled.
    if (AIPVPOrder.Contains(inRoleId) || static_cast<int>(AIPVPOrder.Order.size()) >= AIPVPManager::PVPFightCount)
        return;
    AIPVPOrder.Order.push_back(inRoleId);
    RefreshOrder();
}

void SetOrderPanel::OnCancelOrder(int inRoleId) {
    auto& order = AIPVPOrder.Order;
    // Later roles move up: cancelling 1 in {3, 1, 4} leaves {3, 4}, and role 4 goes from third to
    // second place. An id not in the order changes nothing.
    order.erase(std::remove(order.begin(), order.end(), inRoleId), order.end());
    RefreshOrder();
}

void SetOrderPanel::Confirm() {
    // With five roles and {3, 1} picked, ids 0, 2 and 4 are appended, giving {3, 1, 0, 2, 4}.
    for (int id = 0; static_cast<int>(AIPVPOrder.Order.size()) < roleCount_ && id < roleCount_; ++id)
        if (!AIPVPOrder.Contains(id)) AIPVPOrder.Order.push_back(id);
    const auto result = std::make_shared<Game::AIPVPOrder>(AIPVPOrder);
    // The local copy stays alive during the call, even if the callback shows the panel again and
    // so replaces OnResult.
    const Callback callback = OnResult;
    gameObject().SetActive(false);
    if (callback) callback(result);
}

void SetOrderPanel::Close() {
    const Callback callback = OnResult;
    gameObject().SetActive(false);
    // Null tells the caller that the player closed the panel without a result.
    if (callback) callback(nullptr);
}

} // namespace Game
