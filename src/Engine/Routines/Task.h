/*
 * Provides the coroutine type that routines are built from, with its promise. Awaiting a task
 * hands it the awaiting coroutine's fiber and handle and jumps straight into it; when it ends,
 * control jumps back and await_resume delivers the result or rethrows the failure. The task owns
 * its coroutine frame.
 */
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace YmoGames::inline Engine {

struct Fiber;

namespace Detail {

struct PromiseBase {
    // Hands control straight back to whoever awaited the finished task.
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> caller;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
    };

    // Nothing of the body runs at creation, which leaves time to set fiber and caller first.
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {{}, caller}; }
    void unhandled_exception() { failure = std::current_exception(); }

    Fiber* fiber = nullptr;
    // A root routine has no awaiter, so its end simply returns to whoever called resume.
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template<typename T>
struct Promise : PromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    T TakeResult() { return std::move(*result); }

    std::optional<T> result;
};

template<>
struct Promise<void> : PromiseBase {
    void return_void() const {}
    void TakeResult() const {}
};

}

// A coroutine that runs on the frame loop. It starts when it is awaited or handed to StartRoutine. Take parameters by
// value: a reference would dangle after the first wait.
template<typename T>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    // The emptied source then destroys nothing, so the frame is freed once.
    Task(Task&& other) noexcept
        : _coroutine(std::exchange(other._coroutine, {}))
    {
    }

    ~Task()
    {
        if (_coroutine)
            _coroutine.destroy();
    }

    bool await_ready() const { return false; }

    template<typename CallerPromise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<CallerPromise> caller)
    {
        // Passed down link by link, so a wait deep in the chain suspends the right fiber.
        _coroutine.promise().fiber = caller.promise().fiber;
        _coroutine.promise().caller = caller;
        return _coroutine;
    }

    T await_resume()
    {
        if (_coroutine.promise().failure)
            std::rethrow_exception(_coroutine.promise().failure);
        return _coroutine.promise().TakeResult();
    }

private:
    friend class Scheduler;

    explicit Task(std::coroutine_handle<promise_type> coroutine)
        : _coroutine(coroutine)
    {
    }

    std::coroutine_handle<promise_type> _coroutine;
};

}
