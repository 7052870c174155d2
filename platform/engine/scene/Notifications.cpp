/*
 * Keeps one flat list of observers that a post searches by name, and holds each owner weakly, so
 * that entries of destroyed owners are passed over and then swept out by the next call that adds
 * or removes one.
 */
#include "engine/scene/Notifications.h"

namespace engine {

void Notifications::observe(Object* owner, std::string_view name, std::function<void(const Value&)> function)
{
    stopObserving(owner, name);
    observers_.push_back(std::make_shared<Observer>(Observer{owner, std::string(name), std::move(function)}));
}

void Notifications::stopObserving(const Object* owner, std::string_view name)
{
    std::erase_if(observers_, [&](const auto& observer) {
        const Object* alive = observer->owner.get();
        return !alive || (alive == owner && observer->name == name);
    });
}

void Notifications::post(std::string_view name, const Value& value)
{
    // Weak, so that an observer removed by an earlier one is not called.
    const std::vector<std::weak_ptr<Observer>> candidates(observers_.begin(), observers_.end());
    for (const auto& candidate : candidates) {
        // The lock keeps the observer, and so its function, alive through the call even if that
        // function stops observing.
        const auto observer = candidate.lock();
        if (observer && observer->name == name && observer->owner.get())
            observer->function(value);
    }
}

} // namespace engine
