#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace Game {

class DBInfoContainer;
class WWWError;

// Where the login road's server selection gets the game-server list ("AccountHandler.GetDBList"). A client
// service (ClientServices); without one installed the selection asks the client object's account model, as the
// shipped client does. Main thread only.
class ServerListSource {
public:
    static constexpr std::string_view ServiceName = "ServerListSource";
    using Reply = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<DBInfoContainer>)>;

    virtual ~ServerListSource() = default;
    // Asks for the list; the reply runs once, with an error or with the list.
    virtual void GetDBList(Reply reply) = 0;
};

} // namespace Game
