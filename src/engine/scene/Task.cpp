/*
 * Drives coroutines from the frame loop. A started task runs at once up to its first wait. After
 * that, each round asks the innermost task's wait whether it is over and, if so, resumes the chain
 * from the inside out. A task goes on only while its owner exists with the epoch noted at the
 * start; the others leave the list at the end of a round, as finished ones do.
 */
#include "engine/scene/Task.h"

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace cobalt
{
namespace
{
bool IsOver(const Wait& wait, bool endOfFrame)
{
    // Both rounds visit the same tasks: the end-of-frame round ends EndOfFrame waits alone, and
    // the ordinary round leaves those be.
    if (endOfFrame || wait.kind == Wait::Kind::EndOfFrame)
        return endOfFrame && wait.kind == Wait::Kind::EndOfFrame;
    if (wait.kind == Wait::Kind::Condition)
        return wait.condition();

    const double now = wait.kind == Wait::Kind::GameTime ? Time::Now() : Time::UnscaledNow();
    // The frame test keeps a wait of zero seconds from ending in the frame that made it.
    return Time::Frame() >= wait.notBeforeFrame && now + Time::kTolerance >= wait.until;
}
} // namespace

Task& Task::operator=(Task&& other) noexcept
{
    // The swap leaves the old coroutine with `other`, whose destructor destroys it.
    std::swap(m_Coroutine, other.m_Coroutine);
    return *this;
}

Task::~Task()
{
    if (m_Coroutine)
        m_Coroutine.destroy();
}

void Task::Resume(const std::function<bool()>& isWanted)
{
    const promise_type& promise = m_Coroutine.promise();
    do
    {
        // An awaited task starts suspended, so the loop comes back here to run it in the same
        // frame. Once it is done, resuming the outer coroutine clears `inner` and rethrows its
        // error there.
        if (promise.inner)
        {
            promise.inner->Resume(isWanted);
            if (!promise.inner->m_Coroutine.done())
                return;
        }
        // Asked again, because the inner task may just have destroyed the owner or changed its
        // epoch.
        if (!isWanted())
            return;
        m_Coroutine.resume();
    } while (promise.inner);
}

const Wait& Task::CurrentWait() const
{
    const promise_type& promise = m_Coroutine.promise();
    return promise.inner ? promise.inner->CurrentWait() : promise.wait;
}

void Task::Rethrow() const
{
    if (m_Coroutine.promise().error)
        std::rethrow_exception(m_Coroutine.promise().error);
}

Wait WaitSeconds(float seconds)
{
    return {Wait::Kind::GameTime, Time::Now() + seconds, Time::Frame() + 1};
}

Wait WaitRealSeconds(float seconds)
{
    return {Wait::Kind::RealTime, Time::UnscaledNow() + seconds, Time::Frame() + 1};
}

Wait NextFrame()
{
    // With no real time to wait, only the frame test counts, so this ends next frame even at a
    // time scale of 0.
    return WaitRealSeconds(0);
}

Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

Wait WaitUntil(std::function<bool()> condition)
{
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

bool TaskRunner::Running::IsWanted() const
{
    return owner && owner->m_TaskEpoch == epoch && !task.m_Coroutine.done();
}

void TaskRunner::Start(Component& owner, Task task)
{
    // Each entry has its own allocation, so references to it survive when a running task starts
    // others and the vector grows.
    m_Running.push_back(std::make_unique<Running>(Running{std::move(task), owner, owner.m_TaskEpoch}));
    Resume(*m_Running.back());
}

void TaskRunner::Resume(Running& running)
{
    running.task.Resume([&running] { return running.IsWanted(); });
    Guarded([&running] { running.task.Rethrow(); });
}

void TaskRunner::ResumeDue(bool endOfFrame)
{
    // By index, up to the present count: a task may start others, which wait for the next round.
    for (size_t i = 0, count = m_Running.size(); i < count; ++i)
    {
        Running& running = *m_Running[i];
        if (!running.IsWanted())
            continue;

        // A condition that throws ends its task.
        const Ref<Component> owner = std::exchange(running.owner, nullptr);
        Guarded([&] {
            const bool isOver = IsOver(running.task.CurrentWait(), endOfFrame);
            // Not reached when the condition throws: the owner then stays null, IsWanted is false
            // and the erase below removes the task.
            running.owner = owner;
            if (isOver)
                Resume(running);
        });
    }
    std::erase_if(m_Running, [](const auto& running) { return !running->IsWanted(); });
}
} // namespace cobalt
