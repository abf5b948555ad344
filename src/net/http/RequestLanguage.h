#pragma once

#include <string_view>

namespace Game {

// The interface language every request carries as "Lang". A client service (ClientServices); content installs the
// text layer's current language. Main thread only.
class RequestLanguage {
public:
    static constexpr std::string_view ServiceName = "RequestLanguage";
    class Default;

    virtual ~RequestLanguage() = default;
    virtual int LanguageNumber() const = 0;
};

// No text layer: English (2).
class RequestLanguage::Default final : public RequestLanguage {
public:
    static constexpr int English = 2;
    int LanguageNumber() const override { return English; }
};

} // namespace Game
