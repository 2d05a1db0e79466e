/*
 * Runs coroutines over many frames from a list of heap-held entries. Start runs a body to its
 * first wait, Resume notes what it waits for, and RunFrame or RunEndOfFrame resumes it when that
 * wait is over. Routines end through Finish, which only marks an entry while its body is running;
 * Compact erases ended entries once no walk is open. A resumed body may start or stop routines, so
 * loops go by index and the list never shrinks under them.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    // A frame's locals may start or stop routines as they are destroyed: walk by index, compact nothing.
    ++iterating_;
    // The size is read on each pass, so a routine started by a frame being destroyed is finished
    // too.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Finish(*entries_[i]);
    }
}

RoutineHandle RoutineScheduler::Start(ObjectId owner, ObjectId ownerObject, std::string name, Routine routine,
                                      const Time& time) {
    if (!routine.valid()) {
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->ownerObject = ownerObject;
    entry->name = std::move(name);
    // The entry is responsible for the frame from here on: Finish destroys it.
    entry->handle = routine.TakeHandle();
    entry->bodyOwner = entry->handle.promise().bodyOwner;
    // Stays valid while entries_ grows, since the vector moves the unique_ptr and not the Entry.
    Entry& started = *entry;
    entries_.push_back(std::move(entry));
    // A routine that ends before its first wait gets a handle too; IsRunning is then false for it.
    const RoutineHandle handle{started.id};
    const Walk walk(*this);
    Resume(started, time);
    return handle;
}

void RoutineScheduler::Resume(Entry& entry, const Time& time) {
    // While this is set, a Stop from inside the body only marks the entry: destroying a coroutine
    // that is not suspended is undefined behaviour.
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    auto& promise = entry.handle.promise();
    if (promise.error) {
        StopByError(entry, promise.error);
        return;
    }
    if (entry.finished || entry.handle.done()) {
        // Ended, or stopped from inside its own body: the frame can go now that it is suspended.
        Finish(entry);
        return;
    }
    entry.kind = promise.wait.kind;
    entry.condition = std::move(promise.wait.condition);
    // Lets RunFrame hold NextFrame and Until waits back until a later frame.
    entry.frameSuspended = time.frameCount();
    switch (entry.kind) {
        case RoutineWait::Kind::Seconds:
            // A wait of 2.5 seconds begun at time 10 is due at 12.5 on the scaled clock;
            // SecondsRealtime does the same sum on the unscaled one.
            entry.due = time.time() + promise.wait.seconds;
            break;
        case RoutineWait::Kind::SecondsRealtime:
            entry.due = time.unscaledTime() + promise.wait.seconds;
            break;
        default:
            entry.due = 0.0;
            break;
    }
}

bool RoutineScheduler::OwnersAlive(const Entry& entry) const {
    // A null bodyOwner means there is no second object to outlive, so it does not count as dead.
    return table_.IsAlive(entry.owner) && (entry.bodyOwner.IsNull() || table_.IsAlive(entry.bodyOwner));
}

bool RoutineScheduler::ConditionHolds(Entry& entry) {
    if (!entry.condition) {
        return true;
    }
    try {
        return entry.condition();
    } catch (...) {
        // The entry is finished here, so the false result and the finished flag both keep RunFrame
        // from resuming a destroyed frame.
        StopByError(entry, std::current_exception());
        return false;
    }
}

void RoutineScheduler::StopByError(Entry& entry, const std::exception_ptr& error) {
    const Object* object = table_.Find(entry.ownerObject);
    const std::string routine = (entry.name.empty() ? std::string("A routine") : "Routine " + entry.name) +
                                " on " +
                                (object != nullptr ? object->name() : std::string("a destroyed object"));
    try {
        // Rethrowing is the way to reach the message inside an exception_ptr.
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        log_.Error(routine + " stopped by an error: " + thrown.what());
    } catch (...) {
        log_.Error(routine + " stopped by an unknown error");
    }
    // Comes last: when Resume calls, error refers into the promise, which is destroyed with the
    // frame.
    Finish(entry);
}

void RoutineScheduler::Finish(Entry& entry) {
    // Set before the frame is destroyed, because its locals may call a Stop method: StopWhere
    // skips finished entries, so the frame is not destroyed twice.
    entry.finished = true;
    if (!entry.running && entry.handle) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

void RoutineScheduler::Compact() {
    if (iterating_ == 0) {
        // A finished entry that still has its handle was stopped from inside its own body; Resume
        // needs it until the body suspends.
        std::erase_if(entries_, [](const auto& entry) { return entry->finished && !entry->handle; });
    }
}

template <class Pred>
void RoutineScheduler::StopWhere(Pred pred) {
    const Walk walk(*this);
    // Routines started by the locals of a stopped frame lie past this count and are left running.
    const std::size_t startedBefore = entries_.size();
    for (std::size_t i = 0; i < startedBefore; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.finished && pred(entry)) {
            Finish(entry);
        }
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    StopWhere([&](const Entry& entry) { return entry.id == handle.id; });
}

void RoutineScheduler::StopNamed(ObjectId owner, std::string_view name) {
    StopWhere([&](const Entry& entry) { return entry.owner == owner && entry.name == name; });
}

void RoutineScheduler::StopOwner(ObjectId owner) {
    StopWhere([&](const Entry& entry) { return entry.owner == owner; });
}

void RoutineScheduler::DropOwners(const ObjectIdSet& owners) {
    StopWhere(
        [&](const Entry& entry) { return owners.contains(entry.owner) || owners.contains(entry.bodyOwner); });
}

void RoutineScheduler::StopOnObjects(const ObjectIdSet& objects) {
    StopWhere([&](const Entry& entry) { return objects.contains(entry.ownerObject); });
}

void RoutineScheduler::RunFrame(const Time& time) {
    const Walk walk(*this);
    // Routines started during this walk have already run to their first wait in Start, so they are
    // first looked at in the next call.
    const std::size_t startedBefore = entries_.size();
    for (std::size_t i = 0; i < startedBefore; ++i) {
        Entry& entry = *entries_[i];
        if (entry.finished) {
            continue;
        }
        // Tested before the wait, so that neither the condition nor the body runs once an owner is
        // gone.
        if (!OwnersAlive(entry)) {
            Finish(entry);
            continue;
        }
        // For a routine suspended in frame 7 this is false throughout frame 7 and true from frame
        // 8.
        const bool laterFrame = time.frameCount() > entry.frameSuspended;
        bool ready = false;
        switch (entry.kind) {
            case RoutineWait::Kind::NextFrame:
                ready = laterFrame;
                break;
            case RoutineWait::Kind::Seconds:
                ready = IsDue(time.time(), entry.due);
                break;
            case RoutineWait::Kind::SecondsRealtime:
                ready = IsDue(time.unscaledTime(), entry.due);
                break;
            case RoutineWait::Kind::Until:
                ready = laterFrame && ConditionHolds(entry);
                break;
            case RoutineWait::Kind::EndOfFrame:
                // These waits belong to RunEndOfFrame, so ready stays false.
                break;
        }
        // The condition itself may have stopped the routine.
        if (ready && !entry.finished) {
            Resume(entry, time);
        }
    }
}

void RoutineScheduler::RunEndOfFrame(const Time& time) {
    const Walk walk(*this);
    const std::size_t startedBefore = entries_.size();
    for (std::size_t i = 0; i < startedBefore; ++i) {
        Entry& entry = *entries_[i];
        // A routine that waits for the end of the frame again is already behind the index, so it
        // runs once per call.
        if (entry.finished || entry.kind != RoutineWait::Kind::EndOfFrame) {
            continue;
        }
        if (!OwnersAlive(entry)) {
            Finish(entry);
            continue;
        }
        Resume(entry, time);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    // True for a routine that is merely waiting, and false as soon as it is stopped, even if its
    // entry is not erased yet.
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& entry) { return entry->id == handle.id && !entry->finished; });
}

std::size_t RoutineScheduler::activeCount() const {
    // Counted rather than taken from the size, since finished entries stay listed while a walk is
    // open.
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) { return !entry->finished; }));
}

}  // namespace engine
