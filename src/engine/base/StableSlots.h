#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// A growing array whose elements never move: storage comes in fixed chunks, so a reference to an element
// stays valid while more are added. Tween callbacks run from inside their own slot while they create new
// tweens.
template <class T>
class StableSlots {
  public:
    static constexpr std::size_t CHUNK_SIZE = 64;

    T& operator[](std::uint32_t index) { return chunks_[index / CHUNK_SIZE][index % CHUNK_SIZE]; }
    const T& operator[](std::uint32_t index) const { return chunks_[index / CHUNK_SIZE][index % CHUNK_SIZE]; }
    std::uint32_t size() const { return size_; }

    // Adds a default-constructed element and returns its index.
    std::uint32_t Grow() {
        if (size_ % CHUNK_SIZE == 0) {
            chunks_.push_back(std::make_unique<T[]>(CHUNK_SIZE));
        }
        return size_++;
    }

  private:
    std::vector<std::unique_ptr<T[]>> chunks_;
    std::uint32_t size_ = 0;
};

}  // namespace engine
