#pragma once

#include <string_view>

namespace Game {

// Told every value the client object's InitLoadProgress takes. A client service (ClientServices) that nothing in
// the shipped client needs (the login screen's bar reads InitLoadProgress itself), so it is looked up without a
// logged miss. Main thread only.
class InitLoadListener {
public:
    static constexpr std::string_view ServiceName = "InitLoadListener";
    class Default;

    virtual ~InitLoadListener() = default;
    virtual void OnInitLoadProgress(float value) = 0;
};

// Nobody listens.
class InitLoadListener::Default final : public InitLoadListener {
public:
    void OnInitLoadProgress(float) override {}
};

} // namespace Game
