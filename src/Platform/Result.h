#pragma once

#include <functional>
#include <optional>
#include <string>

namespace YmoGames::Platform {

struct Failure {
    std::string message;
};

// What came of asking the outside world for a T.
template<typename T>
class [[nodiscard]] Result {
public:
    Result(T value)
        : _value(std::move(value))
    {
    }

    Result(Failure failure)
        : _failure(std::move(failure))
    {
    }

    explicit operator bool() const { return _value.has_value(); }
    const T& operator*() const { return *_value; }
    const T* operator->() const { return &*_value; }
    const Failure& GetFailure() const { return _failure; }
    const std::string& Message() const { return _failure.message; }

private:
    std::optional<T> _value;
    Failure _failure;
};

struct Done {};
using Status = Result<Done>;

// A service calls it at most once, on a later frame. A service that is down may never call it.
template<typename T>
using Reply = std::function<void(Result<T>)>;

}
