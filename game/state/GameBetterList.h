#pragma once
// A growable list that keeps its storage on Clear, so a reader that refills it line after line stops
// allocating once the longest line has been seen.

#include <algorithm>
#include <cstddef>
#include <memory>

template <class T>
class GameBetterList {
public:
    int size = 0;
    std::unique_ptr<T[]> buffer;

    int Capacity() const { return capacity_; }

    // Places from `size` up to the capacity are reachable too (they hold earlier items after a Clear).
    T& operator[](int i) { return buffer[static_cast<size_t>(i)]; }
    const T& operator[](int i) const { return buffer[static_cast<size_t>(i)]; }

    void Add(const T& item) {
        if (!buffer || size == capacity_) AllocateMore();
        buffer[static_cast<size_t>(size++)] = item;
    }

    void Clear() { size = 0; }

private:
    void AllocateMore() {
        const int grown = buffer ? std::max(capacity_ * 2, 32) : 32;
        auto next = std::make_unique<T[]>(static_cast<size_t>(grown));
        if (buffer && size > 0) std::copy(buffer.get(), buffer.get() + capacity_, next.get());
        buffer = std::move(next);
        capacity_ = grown;
    }

    int capacity_ = 0;
};
