#include "engine/core/HeapReserve.h"

#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

constexpr size_t kMapAbove = 32u << 20;

}  // namespace

HeapReserve::~HeapReserve() = default;

bool HeapReserve::Step(size_t bytes) {
    if (released_) return true;
    if (touched_ == 0) {
#if defined(__GLIBC__)
        // Freed memory stays in the heap up to the reserve's size rather than going back to the system.
        mallopt(M_TRIM_THRESHOLD, static_cast<int>(target_ * 2));
        // Setting the trim threshold fixes the mmap threshold at its 128 KB default, and every buffer
        // above it (a texture of a few megabytes) would be mapped fresh and faulted in page by page each
        // time; from the heap it reuses the memory of the one freed before it.
        mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMapAbove));
#endif
    }
    for (size_t done = 0; done < bytes && touched_ < target_; done += ChunkBytes, touched_ += ChunkBytes) {
        auto chunk = std::make_unique<unsigned char[]>(ChunkBytes);
        std::memset(chunk.get(), 0, ChunkBytes);
        chunks_.push_back(std::move(chunk));
    }
    if (touched_ < target_) return false;
    chunks_.clear();
    released_ = true;
    return true;
}

}  // namespace engine
