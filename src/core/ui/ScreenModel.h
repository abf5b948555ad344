#pragma once

#include <string_view>

namespace Game {

class AccountData;
class AccountManager;

// What the screens read of the account model: the model the client holds, its feature managers by type key
// (TypeKey, the key the model's registry builds them under) and the account record. A client service
// (ClientServices); core's install sets the client object's model. Screens ask through their panel base
// (Manager<M>(), AccountModel(), AccountRecord()), never for this service directly. Main thread only.
class ScreenModel {
public:
    static constexpr std::string_view ServiceName = "ScreenModel";
    class Default;

    virtual ~ScreenModel() = default;

    // The held account model; null before the first one is made and after a logout dropped it.
    virtual AccountManager* Model() const = 0;
    // The held model's manager of the type keyed `key`; null without a model or when it built none of the type.
    virtual void* Manager(const void* key) const = 0;
    // The held model's account record; null without a model or before its first login reply.
    virtual AccountData* Account() const = 0;
};

// No account model: no manager and no record.
class ScreenModel::Default final : public ScreenModel {
public:
    AccountManager* Model() const override { return nullptr; }
    void* Manager(const void*) const override { return nullptr; }
    AccountData* Account() const override { return nullptr; }
};

} // namespace Game
