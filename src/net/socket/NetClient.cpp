/*
 * Forwards connect requests to the implementation object shared through NetBase.
 */
#include "net/socket/NetClient.h"

#include "net/socket/NetBaseImpl.h"

namespace Net {

void NetClient::Connect(const EndPoint& endPoint) {
    impl_->Connect(endPoint);
}

} // namespace Net
