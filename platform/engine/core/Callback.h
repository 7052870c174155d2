#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

template <class Signature>
class Callback;

/// A stored function that may replace or clear itself while it runs. Calling an empty one does nothing.
template <class Result, class... Args>
class Callback<Result(Args...)> {
    using Function = std::function<Result(Args...)>;

public:
    Callback() = default;
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Callback> && std::is_constructible_v<Function, F>) Callback(F&& function)
    {
        if (Function stored(std::forward<F>(function)); stored)
            function_ = std::make_shared<Function>(std::move(stored));
    }

    explicit operator bool() const { return function_ != nullptr; }

    Result operator()(Args... args) const
    {
        const auto running = function_;
        return running ? (*running)(std::forward<Args>(args)...) : Result();
    }

private:
    std::shared_ptr<Function> function_;
};

} // namespace engine
