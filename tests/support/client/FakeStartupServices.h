#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/ClientServices.h"
#include "core/LoginBulletinView.h"

namespace gc_test {

// The login bulletin through the test's functions: none shown unless `isShown` says so; `show` (none: closed at
// once) and `hide` (none: nothing) run as asked.
class FakeLoginBulletin final : public Game::LoginBulletinView {
public:
    std::function<void(const std::string& title, const std::string& content, Done onClose)> show;
    std::function<bool()> isShown;
    std::function<void()> hide;
    void Show(const std::string& title, const std::string& content, Done onClose) override {
        if (show) {
            show(title, content, std::move(onClose));
        } else if (onClose) {
            onClose();
        }
    }
    bool IsShown() const override { return isShown && isShown(); }
    void Hide() override {
        if (hide) hide();
    }

    // Installs a fake on the current client services.
    static std::shared_ptr<FakeLoginBulletin> Install() {
        auto fake = std::make_shared<FakeLoginBulletin>();
        Game::ClientServices::Current().Set<Game::LoginBulletinView>(fake);
        return fake;
    }
};

} // namespace gc_test
