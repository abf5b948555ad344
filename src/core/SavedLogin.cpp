#include "core/SavedLogin.h"

#include "core/RunState.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

namespace {
// The highlighted server belongs to the run: a new run (RunState) starts without one.
[[maybe_unused]] const bool kChosenServerEndsWithTheRun =
    RunState::AtNewRun(nullptr, [] { SavedLogin::SelectDBInfo.reset(); });
} // namespace

std::string SavedLogin::SavedDBID() {
    return eng::StoredSettings::Instance().GetString(DBIDKey);
}

void SavedLogin::SetSavedDBID(const std::string& id) {
    eng::StoredSettings::Instance().SetString(DBIDKey, id);
}

std::string SavedLogin::SavedIDKey() {
    return std::string(IDKey) + "_" + SavedDBID();
}

std::string SavedLogin::SavedID() {
    return eng::StoredSettings::Instance().GetString(SavedIDKey());
}

void SavedLogin::SetSavedID(const std::string& id) {
    eng::StoredSettings::Instance().SetString(SavedIDKey(), id);
}

} // namespace Game
