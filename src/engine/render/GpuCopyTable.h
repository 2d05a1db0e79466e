#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

// GPU copies of shared CPU objects (meshes, images), one per object, kept while the object lives. An entry
// remembers its object weakly, so that a new object that happens to reuse a freed one's address is never
// taken for it.
template <class Source, class Copy>
class GpuCopyTable {
  public:
    struct Entry {
        std::weak_ptr<const Source> source;
        // The object's version when it was last copied.
        std::uint64_t version = 0;
        Copy copy;
    };

    using FreeCopy = void (*)(Copy&);

    // `free` releases a copy's GL objects.
    explicit GpuCopyTable(FreeCopy free) : free_(free) {}
    ~GpuCopyTable() {
        for (auto& [key, entry] : entries_) {
            free_(entry.copy);
        }
    }
    GpuCopyTable(const GpuCopyTable&) = delete;
    GpuCopyTable& operator=(const GpuCopyTable&) = delete;

    // This object's entry, or null when it has none yet.
    Entry* Find(const std::shared_ptr<const Source>& source) {
        const auto found = entries_.find(source.get());
        if (found == entries_.end()) {
            return nullptr;
        }
        const std::weak_ptr<const Source>& held = found->second.source;
        if (held.expired() || held.owner_before(source) || source.owner_before(held)) {
            free_(found->second.copy);
            entries_.erase(found);
            return nullptr;
        }
        return &found->second;
    }

    Entry& Add(const std::shared_ptr<const Source>& source, Copy copy, std::uint64_t version) {
        return entries_.insert_or_assign(source.get(), Entry{source, version, copy}).first->second;
    }

    // Frees the copies of objects that are gone.
    void ReleaseUnused() {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.source.expired()) {
                free_(it->second.copy);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::size_t size() const { return entries_.size(); }

  private:
    FreeCopy free_;
    std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace engine
