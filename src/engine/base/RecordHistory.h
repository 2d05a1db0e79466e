#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace engine {

// The most recent records of a service, oldest first. Bounded so that a long session cannot grow it forever;
// records carry their own sequence numbers, so dropping the oldest never confuses a reader.
template <typename Record>
class RecordHistory final {
  public:
    explicit RecordHistory(std::size_t capacity) : capacity_(capacity) {}

    void Add(Record record) {
        if (capacity_ == 0) {
            return;
        }
        if (records_.size() == capacity_) {
            records_.pop_front();
        }
        records_.push_back(std::move(record));
    }

    const std::deque<Record>& entries() const { return records_; }

  private:
    std::size_t capacity_;
    std::deque<Record> records_;
};

}  // namespace engine
