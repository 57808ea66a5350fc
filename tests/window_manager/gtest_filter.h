#pragma once
// Whether a filter of gtest's --gtest_filter takes a test, as gtest reads
// the filter: patterns apart by ':', '*' and '?' as wildcards, the
// patterns after the first '-' those it leaves out; no pattern before the
// '-' takes every test.

#include <string>
#include <string_view>

namespace tarvik::testing {

inline bool wildcard_matches(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*')
        return wildcard_matches(pattern.substr(1), name) ||
               (!name.empty() && wildcard_matches(pattern, name.substr(1)));
    return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
           wildcard_matches(pattern.substr(1), name.substr(1));
}

// Whether one of the ':'-separated `patterns` matches `name`.
inline bool any_pattern_matches(std::string_view patterns, std::string_view name) {
    for (std::size_t start = 0;;) {
        const std::size_t end = patterns.find(':', start);
        if (wildcard_matches(patterns.substr(start, end - start), name)) return true;
        if (end == std::string_view::npos) return false;
        start = end + 1;
    }
}

// Whether `filter` takes the test "Suite.Name".
inline bool filter_takes(std::string_view filter, std::string_view test) {
    const std::size_t minus = filter.find('-');
    const std::string_view taken = filter.substr(0, minus);
    if (!taken.empty() && !any_pattern_matches(taken, test)) return false;
    return minus == std::string_view::npos || !any_pattern_matches(filter.substr(minus + 1), test);
}

}  // namespace tarvik::testing
