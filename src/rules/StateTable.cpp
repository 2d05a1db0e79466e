/*
 * Stores fixed-length keys in chunks and numbers them from 0 in order of arrival. A hash lookup
 * proposes the next free number; only when the key proves new are its bytes and its parent stored
 * under that number.
 */
#include "rules/StateTable.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace rules {

namespace {

constexpr unsigned KEYS_PER_CHUNK_BITS = 14;
constexpr std::uint32_t KEYS_PER_CHUNK = 1u << KEYS_PER_CHUNK_BITS;

}  // namespace

char* StateTable::KeyAt(std::uint32_t index) const {
    // The high bits pick the chunk, the low 14 the place in it: index 16385 is key 1 of chunk 1.
    return chunks_[index >> KEYS_PER_CHUNK_BITS].get() + (index & (KEYS_PER_CHUNK - 1)) * keyLength_;
}

std::string_view StateTable::KeyOf(std::uint32_t index) const {
    return {KeyAt(index), keyLength_};
}

std::pair<std::uint32_t, bool> StateTable::Insert(std::string_view key, std::uint64_t hash,
                                                  std::uint32_t parent) {
    if (key.size() != keyLength_) {
        throw std::invalid_argument("a key of " + std::to_string(key.size()) + " bytes in a table of " +
                                    std::to_string(keyLength_));
    }
    const auto next = static_cast<std::uint32_t>(parents_.size());
    const auto found = slots_.FindOrAdd(hash, next, [&](std::uint32_t entry) {
        // Different keys can share a hash, so only equal bytes count as a match.
        return std::memcmp(KeyAt(entry), key.data(), keyLength_) == 0;
    });
    if (found.second) {
        // The first key of each chunk, at index 0, 16384 and so on, has to allocate it before
        // KeyAt can point there.
        if ((next & (KEYS_PER_CHUNK - 1)) == 0) {
            // Left unset, as every key is written before it is read (the browser build's library has no
            // make_unique_for_overwrite yet).
            chunks_.push_back(std::unique_ptr<char[]>(new char[KEYS_PER_CHUNK * keyLength_]));
        }
        std::memcpy(KeyAt(next), key.data(), keyLength_);
        parents_.push_back(parent);
    }
    return found;
}

}  // namespace rules
