/*
 * Folds bytes into a 64-bit state eight at a time, keeping a partial word in pending_ between add
 * calls so the way the input is split does not change the result. value finishes on a copy, so
 * bytes may still be added after it is read.
 */
#include "core/base/content_digest.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tarvik {

namespace {

constexpr std::uint64_t kWordFactor = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kStateFactor = 0x9E3779B185EBCA87ULL;

std::uint64_t word_at(const void* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

}  // namespace

// Eight bytes at a time: a data file of megabytes is digested in about the
// time it takes to read it from the cache.
void ContentDigest::take_word(std::uint64_t word) {
    state_ = std::rotl(state_ ^ (word * kWordFactor), 31) * kStateFactor;
}

void ContentDigest::add(const char* bytes, std::size_t size) {
    // size_ before this call tells how many bytes already wait in pending_: with adds of 3 and 5
    // bytes, the second call finds 3 pending, takes 5, completes the word and folds it, just as
    // one add of 8 would.
    std::size_t pending = size_ % sizeof(std::uint64_t);
    size_ += size;
    if (pending != 0) {
        const std::size_t taken = std::min(size, sizeof(std::uint64_t) - pending);
        std::memcpy(pending_ + pending, bytes, taken);
        bytes += taken;
        size -= taken;
        pending += taken;
        if (pending < sizeof(std::uint64_t)) return;
        take_word(word_at(pending_));
    }
    for (; size >= sizeof(std::uint64_t); bytes += sizeof(std::uint64_t), size -= sizeof(std::uint64_t))
        take_word(word_at(bytes));
    // Fewer than eight bytes remain; they start pending_ afresh, since any earlier partial word
    // has been folded above.
    std::memcpy(pending_, bytes, size);
}

std::uint64_t ContentDigest::value() const {
    ContentDigest end = *this;
    const std::size_t pending = size_ % sizeof(std::uint64_t);
    // The last partial word is padded with zeros and always folded, a whole zero word when size_
    // is a multiple of eight, and then the byte count is folded, so inputs that differ only by
    // trailing zero bytes still differ.
    std::memset(end.pending_ + pending, 0, sizeof(std::uint64_t) - pending);
    end.take_word(word_at(end.pending_));
    end.take_word(size_);
    return end.state_;
}

}  // namespace tarvik
