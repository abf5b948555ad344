#pragma once

#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/RoleData.h"
#include "core/ui/FightValueUpMessageUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "items/ItemScreenServices.h"

// Small pieces the rune screens share.
namespace Game::rune_screen_parts {

inline AccountManager* Account() {
    return ItemAccountModel::Current();
}

inline AccountData* Data() {
    AccountManager* account = Account();
    return account ? account->AccountData.get() : nullptr;
}

inline void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void SetShownAll(const std::vector<eng::Ref<eng::GameObject>>& objects, bool shown) {
    for (const auto& object : objects)
        SetShown(object, shown);
}

inline void SetText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

template <class Component> void SetShown(const eng::Ref<Component>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

// The role's fight value cut to a whole number; 0 without the role.
inline int FightOf(const std::string& roleId) {
    AccountData* data = Data();
    const auto role = data ? data->GetRoleDataByID(roleId) : nullptr;
    return role ? static_cast<int>(role->FightValue(data, true)) : 0;
}

// The fight-value popup when the role's whole fight value moved from `before`.
inline void ShowFightChange(const std::string& roleId, int before) {
    const int after = FightOf(roleId);
    if (after != before) FightValueUpMessageUI::Show(before, after);
}

} // namespace Game::rune_screen_parts
