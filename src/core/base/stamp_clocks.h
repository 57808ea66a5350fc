#pragma once
// The clocks that stamp files, as far as the program has seen them run
// ahead of its own. A file stamped later than the clock was changed no later
// than when it was seen, so the clock that stamped it runs ahead by at least
// its lead at that moment. The files of one file system are stamped by one
// clock (a file server's, or that of the computer that wrote a stick), so
// another file stamped ahead there was changed that much earlier than its
// stamp says: the files of a start kit stamped an hour ahead stand still
// together, seen unchanged once for the stand-still time.

#include <sys/types.h>

#include <chrono>
#include <map>

namespace tarvik {

// The system's clock, from the epoch, as files' times are stamped.
inline std::chrono::nanoseconds system_files_clock() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
}

class StampClocks {
public:
    // A change stamped `stamp` on `device` was seen at `seen_at` on the program's clock.
    void seen(dev_t device, std::chrono::nanoseconds stamp, std::chrono::nanoseconds seen_at);
    // When a change stamped `stamp` on `device` was made at the latest, on
    // the program's clock: the stamp less the lead its clock was seen with.
    std::chrono::nanoseconds made_by(dev_t device, std::chrono::nanoseconds stamp) const;

private:
    std::map<dev_t, std::chrono::nanoseconds> lead_;
};

}  // namespace tarvik
