/*
 * Keeps an account's tutorial progress as the text of a bit set, one bit per tutorial id. The
 * three routes differ only in the change they hand to ChangeProgress, which checks the id, parses
 * the stored text, applies the change and writes the text back. Each successful reply therefore
 * shows the progress as it stands after the change.
 */
#include "devserver/TeachingHandler.h"

#include <nlohmann/json.hpp>

#include "core/BaseBitData.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevStore.h"
#include "quests/TeachingManager.h"

namespace devserver {

namespace {

using Game::TeachingManager;

DevReply ProgressReply(const DevAccount& account) {
    return DevReply::Object({{"TeachingData", {{"Progress", account.teaching}}}});
}

// Runs `change` on the account's progress with the request's tutorial id, then stores it.
template <class Change> DevReply ChangeProgress(const DevReader& request, DevAccount& account, Change change) {
    const auto id = request.CheckedInt(TeachingManager::TeachIDKey, {0, TeachingHandler::MaxTeachID});
    // A refused id leaves before the account is touched.
    if (!id) return id.Refusal();
    Game::BaseBitData bits(account.teaching);
    change(bits, static_cast<int>(*id));
    account.teaching = bits.BitString();
    return ProgressReply(account);
}

DevReply SaveTeaching(const DevReader& request, DevAccount& account, DevStore&) {
    return ChangeProgress(request, account, [](Game::BaseBitData& bits, int id) { bits.SetIndex(id); });
}

DevReply GmSetOneTeaching(const DevReader& request, DevAccount& account, DevStore&) {
    return ChangeProgress(request, account, [](Game::BaseBitData& bits, int id) { bits.ResetIndex(id); });
}

DevReply GmSetTeaching(const DevReader& request, DevAccount& account, DevStore&) {
    return ChangeProgress(request, account, [](Game::BaseBitData& bits, int id) {
        // Starting from an empty set drops the ids above the requested one: with id 2, bits 0, 1
        // and 2 are set and an earlier 7 is gone.
        bits = Game::BaseBitData();
        for (int bit = 0; bit <= id; ++bit)
            bits.SetIndex(bit);
    });
}

} // namespace

void TeachingHandler::Register(DevRouteTable& table) {
    table.Add(TeachingManager::SaveTeachingRoute, WithAccount(&SaveTeaching), DevLock::Account);
    table.Add(TeachingManager::GmSetOneTeachingRoute, WithAccount(GmOnly(&GmSetOneTeaching)), DevLock::Account);
    table.Add(TeachingManager::GmSetTeachingRoute, WithAccount(GmOnly(&GmSetTeaching)), DevLock::Account);
}

} // namespace devserver
