#pragma once
// A digest of bytes that arrive piece by piece: the same bytes give the
// same digest however they are split, so two readings of a file that read
// it in other pieces can be compared without keeping either. It tells
// versions of a file apart, not a forger's work from the file.

#include <cstddef>
#include <cstdint>

namespace tarvik {

class ContentDigest {
public:
    void add(const char* bytes, std::size_t size);
    // Of all the bytes added so far, their number included.
    std::uint64_t value() const;
    std::uint64_t size() const { return size_; }

private:
    void take_word(std::uint64_t word);

    std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
    std::uint64_t size_ = 0;
    unsigned char pending_[8] = {};  // the bytes of a word not yet whole
};

}  // namespace tarvik
