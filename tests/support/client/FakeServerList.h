#pragma once

#include <functional>
#include <utility>

#include "account/ServerListSource.h"

namespace gc_test {

// A server list the test answers: each request runs `answer` with the reply to call (now or later).
class FakeServerList final : public Game::ServerListSource {
public:
    std::function<void(Reply)> answer;
    int requests = 0;

    void GetDBList(Reply reply) override {
        ++requests;
        if (answer) answer(std::move(reply));
    }
};

} // namespace gc_test
