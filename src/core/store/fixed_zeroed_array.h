#pragma once
// A fixed array whose elements start as zero bytes on fresh pages of the
// system (ZeroedPages): a new store pays nothing for the U-Pb series or the
// batch arrays until a run writes them.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <type_traits>

#include "core/store/zeroed_pages.h"

namespace tarvik {

template <class T, std::size_t N>
class FixedZeroedArray {
    static_assert(std::is_trivially_copyable_v<T>, "elements start as zero bytes and are never constructed");

public:
    FixedZeroedArray() : pages_(sizeof(T) * N) {}

    T& operator[](std::size_t k) {
        assert(k < N);
        return data()[k];
    }
    const T& operator[](std::size_t k) const {
        assert(k < N);
        return data()[k];
    }
    T* data() { return static_cast<T*>(pages_.data()); }
    const T* data() const { return static_cast<const T*>(pages_.data()); }
    static constexpr std::size_t size() { return N; }
    T* begin() { return data(); }
    T* end() { return data() + N; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + N; }

    void fill(const T& value) { std::fill(begin(), end(), value); }

    friend bool operator==(const FixedZeroedArray& a, const FixedZeroedArray& b) {
        return std::equal(a.begin(), a.end(), b.begin());
    }

private:
    ZeroedPages pages_;
};

}  // namespace tarvik
