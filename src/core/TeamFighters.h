#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Game {

class AccountManager;
class CharacterData;
class RoleDataAndPetData;
class TeamAttributeInfo;

// The battle data of a level's team slots, made from the account model's roles. A client service
// (ClientServices); the account folder installs the one that reads the account model. Main thread only.
class TeamFighters {
public:
    static constexpr std::string_view ServiceName = "TeamFighters";
    class Default;

    using TeamAttributes = std::vector<std::shared_ptr<TeamAttributeInfo>>;

    virtual ~TeamFighters() = default;

    // The fixed character of the tutorial stage.
    virtual std::shared_ptr<CharacterData> TeachingCharacterData(AccountManager& account) = 0;
    // An owned role of the level's team turned into battle data with the account data and the level's team
    // attributes; none for an empty slot or without account data.
    virtual std::shared_ptr<CharacterData> CreateCharacterData(AccountManager& account, const RoleDataAndPetData& entry,
                                                               const TeamAttributes& teamAttributes) = 0;
    // The role whose id comes first in the account's role map, turned into battle data; none without roles.
    virtual std::shared_ptr<CharacterData> FirstRoleCharacterData(AccountManager& account,
                                                                  const TeamAttributes& teamAttributes) = 0;
    // The developer test characters, by number 1 or 2 (none for another number or before they are loaded), and
    // their loader.
    virtual std::shared_ptr<CharacterData> TestCharacterData(AccountManager& account, int number) = 0;
    virtual void LoadTestPlayer(AccountManager& account) = 0;
};

// No account model behind it: no fighters, and loading the test players does nothing.
class TeamFighters::Default final : public TeamFighters {
public:
    std::shared_ptr<CharacterData> TeachingCharacterData(AccountManager&) override { return nullptr; }
    std::shared_ptr<CharacterData> CreateCharacterData(AccountManager&, const RoleDataAndPetData&,
                                                       const TeamAttributes&) override {
        return nullptr;
    }
    std::shared_ptr<CharacterData> FirstRoleCharacterData(AccountManager&, const TeamAttributes&) override {
        return nullptr;
    }
    std::shared_ptr<CharacterData> TestCharacterData(AccountManager&, int) override { return nullptr; }
    void LoadTestPlayer(AccountManager&) override {}
};

} // namespace Game
