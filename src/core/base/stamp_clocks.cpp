#include "core/base/stamp_clocks.h"

#include <algorithm>

namespace tarvik {

void StampClocks::seen(dev_t device, std::chrono::nanoseconds stamp, std::chrono::nanoseconds seen_at) {
    if (stamp <= seen_at) return;
    const auto [known, fresh] = lead_.try_emplace(device, stamp - seen_at);
    if (!fresh) known->second = std::max(known->second, stamp - seen_at);
}

std::chrono::nanoseconds StampClocks::made_by(dev_t device, std::chrono::nanoseconds stamp) const {
    const auto known = lead_.find(device);
    return known == lead_.end() ? stamp : stamp - known->second;
}

}  // namespace tarvik
