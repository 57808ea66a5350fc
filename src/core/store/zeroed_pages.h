#pragma once
// Memory that reads as zero until it is written: fresh pages of the system,
// mapped on first use. The store's big tables take 5 MB each, and a new
// store or a small file would otherwise pay for clearing all of them.

#include <cstddef>

namespace tarvik {

class ZeroedPages {
public:
    // Throws std::bad_alloc when the system gives no memory.
    explicit ZeroedPages(std::size_t bytes);
    ~ZeroedPages();
    ZeroedPages(ZeroedPages&& other) noexcept;
    // Swaps, so the pages of both end with an owner.
    ZeroedPages& operator=(ZeroedPages&& other) noexcept;
    // A copy writes every byte: it costs what the memory costs.
    ZeroedPages(const ZeroedPages& other);
    ZeroedPages& operator=(const ZeroedPages& other);

    void* data() const { return data_; }
    std::size_t size() const { return bytes_; }

private:
    void* mapping_ = nullptr;
    std::size_t mapped_bytes_ = 0;
    void* data_ = nullptr;
    std::size_t bytes_ = 0;
};

}  // namespace tarvik
