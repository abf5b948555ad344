#pragma once

#include <string_view>

#include "content/Languages.h"

namespace Game {

// The chat screen as the chat model and the other folders' screens see it: the language its world channel shows,
// whether it shows, and its hiding by the lobby's back key. A client service (ClientServices);
// RegisterSocialScreens installs the chat screen's answer. Main thread only.
class ChatScreenView {
public:
    static constexpr std::string_view ServiceName = "ChatScreenView";
    class Default;

    virtual ~ChatScreenView() = default;

    // The language the live chat screen's world channel shows (shown or hidden); COMPLEX (every language) while no
    // chat screen lives.
    virtual Languages WorldLanguage() const = 0;
    // Whether the live chat screen shows (active and enabled).
    virtual bool Shown() const = 0;
    // Hides the live chat screen when it shows; whether it did.
    virtual bool HideShown() = 0;
};

// No chat screen: every language, nothing shows, nothing to hide.
class ChatScreenView::Default final : public ChatScreenView {
public:
    Languages WorldLanguage() const override { return Languages::COMPLEX; }
    bool Shown() const override { return false; }
    bool HideShown() override { return false; }
};

} // namespace Game
