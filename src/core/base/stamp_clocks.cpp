/*
 * Keeps, for each mounted file system, the largest lead its change stamps were seen to have over
 * the program's clock, and keeps when each file version was first seen. made_by subtracts the kept
 * lead. seen_version and first_seen share a map that holds only the latest kVersionsKept versions
 * and drops the oldest first.
 */
#include "core/base/stamp_clocks.h"

#include <algorithm>

namespace tarvik {

void StampClocks::seen(const MountedFileSystem& file_system, std::chrono::nanoseconds stamp,
                       std::chrono::nanoseconds seen_at) {
    // A stamp that is not ahead of the clock shows no lead.
    if (stamp <= seen_at) return;
    std::chrono::nanoseconds& lead = lead_.at(file_system);
    // Only the largest lead is kept: a stamp seen 5 s ahead and then one seen 2 s ahead leave 5 s.
    lead = std::max(lead, stamp - seen_at);
}

std::chrono::nanoseconds StampClocks::made_by(const MountedFileSystem& file_system, std::chrono::nanoseconds stamp) {
    const std::chrono::nanoseconds* lead = lead_.find(file_system);
    // A file system never seen ahead has its stamp taken as it stands.
    return lead == nullptr ? stamp : stamp - *lead;
}

StampClocks::Version StampClocks::version(const struct stat& file) {
    return {file.st_dev, file.st_ino, file.st_size, file.st_mtim.tv_sec, file.st_mtim.tv_nsec,
            file.st_ctim.tv_sec, file.st_ctim.tv_nsec};
}

bool StampClocks::seen_version(const struct stat& file, std::chrono::nanoseconds seen_at) {
    const Version seen = version(file);
    // A version seen before keeps its first time and its place in the eviction order.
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
