#pragma once

namespace engine {

namespace detail {
template <class T>
inline T* serviceInstance = nullptr;
void addService(void (*destroy)());
} // namespace detail

/// The one `T` of this run of the engine: made on first use, destroyed with the `Runtime`. Main thread only.
template <class T>
T& service()
{
    T*& instance = detail::serviceInstance<T>;
    if (!instance) {
        instance = new T();
        detail::addService([] {
            delete detail::serviceInstance<T>;
            detail::serviceInstance<T> = nullptr;
        });
    }
    return *instance;
}

/// Gives a class `T::get()`, short for `service<T>()`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& get() { return service<T>(); }

protected:
    Service() = default;
    ~Service() = default;
};

/// Destroys all services, the newest first, so each outlives those that were built on it.
void destroyServices();

} // namespace engine
