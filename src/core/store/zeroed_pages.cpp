#include "core/store/zeroed_pages.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace tarvik {

namespace {

// Large pages: one page fault clears 2 MB instead of 4 kB, and a load that
// fills a table takes a handful of faults instead of a thousand.
constexpr std::size_t kLargePage = std::size_t{2} << 20;

}  // namespace

ZeroedPages::ZeroedPages(std::size_t bytes) : bytes_(bytes) {
    if (bytes == 0) return;
    // A table smaller than a large page takes small ones: a large page
    // would clear 2 MB on its first write.
    const bool large = bytes >= kLargePage;
    // One large page more, so that the table can start on a large-page boundary.
    mapped_bytes_ = large ? bytes + kLargePage : bytes;
    mapping_ = ::mmap(nullptr, mapped_bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping_ == MAP_FAILED) {
        mapping_ = nullptr;
        throw std::bad_alloc();
    }
    data_ = mapping_;
    if (!large) return;
    const auto start = reinterpret_cast<std::uintptr_t>(mapping_);
    data_ = reinterpret_cast<void*>((start + kLargePage - 1) / kLargePage * kLargePage);
    // Only a hint: without large pages the table works the same.
    ::madvise(data_, mapped_bytes_ - (reinterpret_cast<std::uintptr_t>(data_) - start), MADV_HUGEPAGE);
}

ZeroedPages::~ZeroedPages() {
    if (mapping_ != nullptr) ::munmap(mapping_, mapped_bytes_);
}

ZeroedPages::ZeroedPages(ZeroedPages&& other) noexcept
    : mapping_(std::exchange(other.mapping_, nullptr)),
      mapped_bytes_(std::exchange(other.mapped_bytes_, 0)),
      data_(std::exchange(other.data_, nullptr)),
      bytes_(std::exchange(other.bytes_, 0)) {}

ZeroedPages::ZeroedPages(const ZeroedPages& other) : ZeroedPages(other.bytes_) {
    if (bytes_ != 0) std::memcpy(data_, other.data_, bytes_);
}

ZeroedPages& ZeroedPages::operator=(const ZeroedPages& other) {
    if (this != &other) *this = ZeroedPages(other);
    return *this;
}

ZeroedPages& ZeroedPages::operator=(ZeroedPages&& other) noexcept {
    std::swap(mapping_, other.mapping_);
    std::swap(mapped_bytes_, other.mapped_bytes_);
    std::swap(data_, other.data_);
    std::swap(bytes_, other.bytes_);
    return *this;
}

}  // namespace tarvik
