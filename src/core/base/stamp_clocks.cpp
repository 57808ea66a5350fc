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

StampClocks::Version StampClocks::version(const struct stat& file) {
    return {file.st_dev, file.st_ino, file.st_size, file.st_mtim.tv_sec, file.st_mtim.tv_nsec,
            file.st_ctim.tv_sec, file.st_ctim.tv_nsec};
}

bool StampClocks::seen_version(const struct stat& file, std::chrono::nanoseconds seen_at) {
    const Version seen = version(file);
    if (!sightings_.try_emplace(seen, seen_at).second) return false;
    sighting_order_.push_back(seen);
    if (sighting_order_.size() > kVersionsKept) {
        sightings_.erase(sighting_order_.front());
        sighting_order_.pop_front();
    }
    return true;
}

std::chrono::nanoseconds StampClocks::first_seen(const struct stat& file, std::chrono::nanoseconds seen_at) const {
    const auto sighting = sightings_.find(version(file));
    return sighting == sightings_.end() ? seen_at : sighting->second;
}

}  // namespace tarvik
