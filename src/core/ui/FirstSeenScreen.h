#pragma once

#include <string_view>

namespace Game {

// The screen as the local settings recorded it at their first use; the web view sizes its page from that height.
// A client service (ClientServices) of the local settings. Main thread only.
class FirstSeenScreen {
public:
    static constexpr std::string_view ServiceName = "FirstSeenScreen";
    class Default;

    virtual ~FirstSeenScreen() = default;
    virtual int Height() const = 0;
};

// Nothing recorded: the screen's current height.
class FirstSeenScreen::Default final : public FirstSeenScreen {
public:
    int Height() const override;
};

} // namespace Game
