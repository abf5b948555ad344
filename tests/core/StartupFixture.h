/*
 * Gives start-up tests a client environment in which device, settings, streaming folder, requests
 * and platform are all under the test's control. The constructor installs the fakes before a test
 * body creates any client object, and the request fakes write what they receive into the fixture's
 * fields. A test sets bulletinReply or writes an address override first, runs a start-up step,
 * then reads the recorded steps, the request count or the platform. The destructor takes the
 * engine down before the rest.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/model/AccountManager.h"
#include "core/MiscSetting.h"
#include "core/client/CoreRegistration.h"
#include "core/client/GameControlLauncher.h"
#include "core/model/GameControl.h"
#include "engine/assets/EngineComponents.h"
#include "engine/base/Folders.h"
#include "engine/device/FakeDevice.h"
#include "engine/device/ServicesOverride.h"
#include "engine/storage/StoredSettings.h"
#include "net/http/NetworkSetting.h"
#include "net/http/WWWError.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"
#include "support/client/FakeSettings.h"
#include "support/client/FakeStartupServices.h"

namespace core_test {

// A fresh engine, in-memory stored settings, default build and address settings, a temporary streaming folder,
// and start-up services that never reach the network: the bulletin answers with `bulletinReply` (none: an
// error reply), login-step reports are only recorded, and the platform records what it is handed.
class StartupTest : public gc_test::EngineTest, public gc_test::FreshClientServices {
protected:
    StartupTest() {
        eng::RegisterEngineComponents();
        Game::RegisterCoreComponents();
        device = std::make_shared<eng::device::FakeDevice>();
        device->platformKind = eng::device::Platform::Android;
        services.services().SetDevice(device);
        gc_test::UseSetting<Game::MiscSetting>();
        gc_test::UseSetting<Game::NetworkSetting>();
        // The running test's name is part of the folder name, so differently named tests do not
        // share files.
        streaming = std::filesystem::temp_directory_path() /
                    ("gc_core_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Files left by an earlier run that was cut short would otherwise be read as this test's
        // input.
        std::filesystem::remove_all(streaming);
        std::filesystem::create_directories(streaming / "assetbundle");
        eng::Folders::SetStreaming(streaming.string());

        auto requests = gc_test::FakeStartupRequests::Install();
        requests->reportLoginStep = [this](Game::AccountManager::LoginStep step) { reportedSteps.push_back(step); };
        // The callback runs inside the request itself, so the caller has its answer before
        // loginBulletin returns. Both replies pass through ReadLoginBulletin, so a test gets data
        // parsed the way the account code does it.
        requests->loginBulletin = [this](Game::StartupRequests::BulletinCallback callback) {
            ++bulletinRequests;
            std::shared_ptr<Game::LoginBulletinData> data;
            if (bulletinReply) {
                // The reply is copied for each request, so a test may change bulletinReply between
                // two requests.
                data = Game::AccountManager::ReadLoginBulletin(
                    nullptr, std::make_shared<nlohmann::ordered_json>(*bulletinReply));
            } else {
                data = Game::AccountManager::ReadLoginBulletin(std::make_shared<Game::WWWError>("E1", "down"), nullptr);
            }
            callback(data);
        };
        platform = gc_test::FakePlatformStart::Install();
    }

    ~StartupTest() override {
        // Members of this class are destroyed before those of the base, so without this reset the
        // engine would outlive the stored settings, services and device that its components may
        // still use.
        engine.reset();
        eng::Folders::SetStreaming("");
        // The overload with an error code does not throw on a file system error, which would end
        // the program if it left a destructor.
        std::error_code ec;
        std::filesystem::remove_all(streaming, ec);
    }

    // A client object without Init, to run single steps on.
    Game::GameControl* MakeBareControl() {
        auto* go = eng::GameObject::Create("Host");
        return go->AddComponent<Game::GameControl>();
    }

    // Relies on the assetbundle folder made in the constructor, since ofstream creates no folders.
    // Binary mode keeps line ends exactly as given. Call it before the step that reads the file.
    void WriteAddressOverride(const std::string& text) {
        std::ofstream(streaming / "assetbundle" / "ip.txt", std::ios::binary) << text;
    }

    eng::StoredSettings::Scope stored;
    eng::device::ServicesOverride services;
    std::shared_ptr<eng::device::FakeDevice> device;
    std::filesystem::path streaming;
    // Empty by default, which makes the bulletin request answer with error "E1".
    std::optional<nlohmann::ordered_json> bulletinReply;
    std::vector<Game::AccountManager::LoginStep> reportedSteps;
    int bulletinRequests = 0;
    std::shared_ptr<gc_test::FakePlatformStart> platform;
};

} // namespace core_test
