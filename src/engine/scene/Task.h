#pragma once

#include "engine/scene/Component.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace cobalt
{
/// What a task can `co_await`, beside another task. Make one with the functions below.
struct Wait
{
    enum class Kind
    {
        GameTime,
        RealTime,
        EndOfFrame,
        Condition
    };

    Kind kind = Kind::GameTime;
    double until = 0;
    int64_t notBeforeFrame = 0;
    std::function<bool()> condition;
};

/// A coroutine of the game. It does nothing until a component starts it or another task awaits it, so it must take
/// its arguments by value. An exception passes on to the task that awaits it, and in the end to the log.
class [[nodiscard]] Task
{
public:
    struct promise_type
    {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(const Wait& next)
        {
            wait = next;
            return {};
        }

        auto await_transform(Task&& task)
        {
            struct Awaiter : std::suspend_always
            {
                promise_type& outer;
                void await_resume() { std::exchange(outer.inner, nullptr)->Rethrow(); }
            };
            inner = std::make_unique<Task>(std::move(task));
            return Awaiter{{}, *this};
        }

        Wait wait;
        std::unique_ptr<Task> inner;
        std::exception_ptr error;
    };

    Task(Task&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, nullptr)) {}
    Task& operator=(Task&& other) noexcept;
    ~Task();

private:
    friend class TaskRunner;

    explicit Task(std::coroutine_handle<promise_type> coroutine) : m_Coroutine(coroutine) {}

    /// Runs until the innermost task waits, this one ends, or `isWanted` turns false.
    void Resume(const std::function<bool()>& isWanted);
    const Wait& CurrentWait() const;
    void Rethrow() const;

    std::coroutine_handle<promise_type> m_Coroutine;
};

/// Seconds of scaled time, and at least until the next frame.
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);
Wait NextFrame();
Wait EndOfFrame();

/// Until the condition, tested once a frame, holds.
Wait WaitUntil(std::function<bool()> condition);

/// Until a transfer, or anything else with an `IsDone`, has ended.
template <class Work>
Wait WaitFor(const std::shared_ptr<Work>& work)
{
    return WaitUntil([work] { return work->IsDone(); });
}

/// Holds the scene's waiting tasks and resumes them in the order in which they were started.
class TaskRunner
{
public:
    void Start(Component& owner, Task task);
    void ResumeWaiting() { ResumeDue(false); }
    void ResumeEndOfFrame() { ResumeDue(true); }
    size_t Count() const { return m_Running.size(); }
    void Clear() { m_Running.clear(); }

private:
    struct Running
    {
        Task task;
        Ref<Component> owner;
        uint32_t epoch;

        bool IsWanted() const;
    };

    static void Resume(Running& running);
    void ResumeDue(bool endOfFrame);

    std::vector<std::unique_ptr<Running>> m_Running;
};
} // namespace cobalt
