#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// The base of everything that is reference counted. An object that nothing refers to is not deleted on the spot but
/// at the end of the frame, so a plain pointer is good for the whole frame in which it was obtained, and a node may
/// remove itself from inside its own callback. Main thread only.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    int getReferenceCount() const { return references_; }

    /// Deletes every object that nothing refers to. The director calls it at the end of each frame.
    static void drainPool();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;
    template <class T, class... Args>
    friend T* make(Args&&... args);

    void retain() { ++references_; }
    void release();
    void addToPool();
    const std::shared_ptr<const bool>& lifetime();

    int references_ = 0;
    bool inPool_ = false;
    std::shared_ptr<const bool> lifetime_;
};

/// Keeps an object alive. Converts to and from a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object), counted_(object)
    {
        if (counted_)
            counted_->retain();
    }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_)
    {
        if (counted_)
            counted_->retain();
    }
    Ref(Ref&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr))
    {
    }
    Ref& operator=(Ref other) noexcept
    {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }
    ~Ref()
    {
        if (counted_)
            counted_->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
    Object* counted_ = nullptr; // The same object, so that a header can hold a Ref to a class it only declares.
};

/// Watches an object without keeping it alive: `get` gives null once it is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object)
    {
        if (object)
            lifetime_ = static_cast<Object*>(object)->lifetime();
    }

    T* get() const { return lifetime_.expired() ? nullptr : object_; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const bool> lifetime_;
};

/// Constructs an object. It lives to the end of the frame, and after that for as long as a `Ref` or a parent holds it.
template <class T, class... Args>
T* make(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    static_cast<Object*>(object)->addToPool();
    return object;
}

/// Makes an object and runs the given member function on it; null when that reports failure.
template <class T, class Init, class... Args>
T* createWith(Init init, Args&&... args)
{
    T* object = make<T>();
    return std::invoke(init, object, std::forward<Args>(args)...) ? object : nullptr;
}

/// Makes an object and runs its `init` with the arguments; null when that reports failure.
template <class T, class... Args>
T* create(Args&&... args)
{
    return createWith<T>([&](T* object) { return object->init(std::forward<Args>(args)...); });
}

} // namespace engine
