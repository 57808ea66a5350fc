#pragma once
// A reading of the desktop's clock in local time, as the reports date themselves.

namespace tarvik {

struct LocalTime {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;
    int hour = 0;  // 0..23
    int minute = 0;
    int second = 0;
    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

// Now, in the host's time zone.
LocalTime read_local_clock();

}  // namespace tarvik
