#pragma once

namespace eng {

// Whether a query reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

} // namespace eng
