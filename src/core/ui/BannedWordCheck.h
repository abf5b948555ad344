#pragma once

#include <string_view>

namespace Game {

// The general banned-word check of the social features, a client service: whether a lower-cased text may be used.
// Its table is not loaded, so the social folder installs the default, which passes every text.
class BannedWordCheck {
public:
    static constexpr std::string_view ServiceName = "BannedWordCheck";
    class Default;

    virtual ~BannedWordCheck() = default;
    virtual bool Passes(std::string_view lowerCasedText) = 0;
};

class BannedWordCheck::Default final : public BannedWordCheck {
public:
    bool Passes(std::string_view) override { return true; }
};

} // namespace Game
