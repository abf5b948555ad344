/*
 * Sends the start-up requests for the login bulletin and the login-step log through the request
 * layer made in the constructor. A bulletin reply passes through ReadLoginBulletin, which maps it
 * to a record or null. The step log ignores what the reply holds and only tells the caller that
 * one came.
 */
#include "account/AccountManager.h"

#include <nlohmann/json.hpp>

#include "account/LoginBulletinData.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "net/http/HttpManager.h"
#include "net/http/WWWError.h"
#include "net/json/JsonSerializer.h"

namespace Game {

const char* AccountManager::LoginStepName(LoginStep step) {
    switch (step) {
    case LoginStep::OpenApp: return "OpenApp";
    case LoginStep::PlayCG: return "PlayCG";
    case LoginStep::HotPatch: return "HotPatch";
    case LoginStep::Logined: return "Logined";
    }
    // Reached only by a value outside the enum, such as a cast 7, which is reported as OpenApp.
    return "OpenApp";
}

// The request layer receives this object's address while Version is not yet constructed, so its
// constructor must not read that member. The Game:: prefix is needed because the member
// HttpManager hides the class name.
AccountManager::AccountManager() : HttpManager(std::make_unique<Game::HttpManager>(this)) {}

// Defined here, where HttpManager is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
AccountManager::~AccountManager() = default;

std::shared_ptr<LoginBulletinData> AccountManager::ReadLoginBulletin(
    const std::shared_ptr<WWWError>& inError, const std::shared_ptr<nlohmann::ordered_json>& inData) {
    // The error is tested first, so a body that arrives with one is not read. A missing body gives
    // null without a log line.
    if (inError) {
        eng::log::Warning("LoginBulletin error: {}", inError->ToString());
        return nullptr;
    }
    if (!inData) return nullptr;
    auto data = JsonSerializer::Deserialize<LoginBulletinData>(*inData);
    if (!data) eng::log::Warning("LoginBulletin: the reply is not a bulletin record");
    return data;
}

void AccountManager::LoginBulletin(std::function<void(std::shared_ptr<LoginBulletinData>)> inCallback) {
    HttpManager->Request("AccountHandler.LoginBulletin", nlohmann::ordered_json::object(),
                         [callback = std::move(inCallback)](std::shared_ptr<WWWError> error,
                                                             std::shared_ptr<nlohmann::ordered_json> data) {
                             auto bulletin = ReadLoginBulletin(error, data);
                             // The callback also runs after a failure, with null, so it must test
                             // its argument.
                             if (callback) callback(std::move(bulletin));
                         });
}

void AccountManager::LoginProcessRecord(LoginStep inStep, std::function<void()> inCallback) {
    nlohmann::ordered_json data = {{"DeviceID", eng::device::Services::Get().device().Info().uniqueId},
                                   {"LoginStep", LoginStepName(inStep)}};
    HttpManager->Request("AccountHandler.LoginLog", std::move(data),
                         [callback = std::move(inCallback)](std::shared_ptr<WWWError>,
                                                             std::shared_ptr<nlohmann::ordered_json>) {
                             if (callback) callback();
                         });
}

} // namespace Game
