#pragma once
// A fixed array of values that need constructing, such as texts, made on
// its first write: until then it reads as default values and takes no
// memory, so a new store does not build the batch's 1001-entry text
// arrays that most runs never use.

#include <array>
#include <cstddef>
#include <memory>

namespace tarvik {

template <class T, std::size_t N>
class LazyArray {
public:
    LazyArray() = default;
    LazyArray(const LazyArray& other)
        : values_(other.values_ ? std::make_unique<std::array<T, N>>(*other.values_) : nullptr) {}
    LazyArray& operator=(const LazyArray& other) {
        if (this != &other) *this = LazyArray(other);
        return *this;
    }
    LazyArray(LazyArray&&) noexcept = default;
    LazyArray& operator=(LazyArray&&) noexcept = default;
    ~LazyArray() = default;

    T& operator[](std::size_t k) { return made()[k]; }
    const T& operator[](std::size_t k) const { return shown()[k]; }
    static constexpr std::size_t size() { return N; }
    auto begin() { return made().begin(); }
    auto end() { return made().end(); }
    auto begin() const { return shown().begin(); }
    auto end() const { return shown().end(); }

    void fill(const T& value) { made().fill(value); }

    friend bool operator==(const LazyArray& a, const LazyArray& b) { return a.shown() == b.shown(); }

private:
    std::array<T, N>& made() {
        if (!values_) values_ = std::make_unique<std::array<T, N>>();
        return *values_;
    }
    const std::array<T, N>& shown() const {
        static const std::array<T, N> defaults{};
        return values_ ? *values_ : defaults;
    }

    std::unique_ptr<std::array<T, N>> values_;
};

}  // namespace tarvik
