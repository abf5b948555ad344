#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Game {

// The login bulletin panel start-up shows once per process and waits on; the back key closes it. A client service
// (ClientServices) installed by the account folder's login screens. Main thread only.
class LoginBulletinView {
public:
    static constexpr std::string_view ServiceName = "LoginBulletinView";
    class Default;
    using Done = std::function<void()>;

    virtual ~LoginBulletinView() = default;
    // Opens the bulletin; onClose runs once when it is closed (its button or the back key), or at once when no
    // panel can be shown.
    virtual void Show(const std::string& title, const std::string& content, Done onClose) = 0;
    virtual bool IsShown() const = 0;
    // Closes an open bulletin as its button does.
    virtual void Hide() = 0;
};

// The built-in template "UI/LoginBulletinUIControl" (children "Title", "Content", "Close") under the active scene;
// without the template, logged and closed at once.
class LoginBulletinView::Default final : public LoginBulletinView {
public:
    void Show(const std::string& title, const std::string& content, Done onClose) override;
    bool IsShown() const override;
    void Hide() override;
};

} // namespace Game
