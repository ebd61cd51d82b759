// A city holds at most three trade routes.
#pragma once

namespace ledgerwick {

inline constexpr int kRouteSlots = 3;

}  // namespace ledgerwick
