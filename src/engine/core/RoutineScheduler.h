#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Routine.h"

namespace engine {

class Log;
class ObjectTable;
class Time;

// Resumes routines from one flat loop, never from inside another routine's resumption, so that the depth of
// the stack does not grow with the number of waits. An error thrown by a routine's body or by its WaitUntil
// condition is logged with the routine's and its object's names and stops that routine alone; the others and
// the rest of the frame go on.
class RoutineScheduler {
  public:
    RoutineScheduler(const ObjectTable& table, Log& log) : table_(table), log_(log) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine to its first wait before returning.
    RoutineHandle Start(ObjectId owner, ObjectId ownerObject, std::string name, Routine routine,
                        const Time& time);
    void Stop(RoutineHandle handle);
    void StopNamed(ObjectId owner, std::string_view name);
    void StopOwner(ObjectId owner);
    void DropOwners(const ObjectIdSet& owners);
    // Stops every routine whose owning game object is in the set (used when objects are deactivated).
    void StopOnObjects(const ObjectIdSet& objects);

    // The routine phase of the frame.
    void RunFrame(const Time& time);
    // After rendering: the routines waiting for the end of the frame.
    void RunEndOfFrame(const Time& time);

    bool IsRunning(RoutineHandle handle) const;
    std::size_t activeCount() const;

  private:
    struct Entry {
        std::uint64_t id = 0;
        ObjectId owner;
        ObjectId ownerObject;
        // The object whose member the routine is (see Routine::promise_type); null when there is none.
        ObjectId bodyOwner;
        std::string name;
        std::coroutine_handle<Routine::promise_type> handle;
        RoutineWait::Kind kind = RoutineWait::Kind::NextFrame;
        double due = 0.0;
        std::int64_t frameSuspended = 0;
        std::function<bool()> condition;
        bool running = false;
        bool finished = false;
    };

    // Holds compaction off while a loop walks the entries by index, and compacts once the outermost walk
    // ends, whatever it threw.
    class Walk {
      public:
        explicit Walk(RoutineScheduler& scheduler) : scheduler_(scheduler) { ++scheduler_.iterating_; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            --scheduler_.iterating_;
            scheduler_.Compact();
        }

      private:
        RoutineScheduler& scheduler_;
    };

    void Resume(Entry& entry, const Time& time);
    bool OwnersAlive(const Entry& entry) const;
    bool ConditionHolds(Entry& entry);
    void StopByError(Entry& entry, const std::exception_ptr& error);
    void Finish(Entry& entry);
    void Compact();
    template <class Pred>
    void StopWhere(Pred pred);

    const ObjectTable& table_;
    Log& log_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int iterating_ = 0;
};

}  // namespace engine
