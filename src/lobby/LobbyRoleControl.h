#pragma once

#include <string>

#include "account/AccountData.h"
#include "character/CharacterStaticData.h"
#include "core/GameControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

// The lobby role and background on the home panel. The least form the main screen calls once the loading panel
// is gone: it counts the loads until the role pictures and backgrounds land.
class LobbyRoleControl final : public eng::Component {
public:
    // Suffix of the stored-settings key of an account's lobby role id (the trailing blank belongs to it).
    static constexpr const char* LobbyRoleIDKey = "LobbyRoleID ";

    // The signed-in account's lobby role id (stored under its id + LobbyRoleIDKey; the tuning constant
    // "ShowLobbyRoleID" by default).
    static std::string LobbyRoleID() {
        return eng::StoredSettings::Instance().GetString(RoleKey(), CharacterStaticData::InitShowLobbyRoleID());
    }
    static void SetLobbyRoleID(const std::string& inRoleID) {
        eng::StoredSettings::Instance().SetString(RoleKey(), inRoleID);
    }

    int RoleLoads = 0;
    int BGLoads = 0;

    // Shows the account's chosen lobby role.
    void LoadLobbyRole() { ++RoleLoads; }
    // Shows the background of the hour.
    void LoadLobbyBG() { ++BGLoads; }

    std::string_view TypeName() const override { return "LobbyRoleControl"; }
    bool WantsUpdate() const override { return false; }

private:
    static std::string RoleKey() {
        GameControl* control = GameControl::Existing();
        const auto account = control ? control->AccountData() : nullptr;
        return (account ? account->ID() : std::string()) + LobbyRoleIDKey;
    }
};
ENG_RECORD(LobbyRoleControl)
ENG_REGISTER_COMPONENT(LobbyRoleControl)

} // namespace Game
