#pragma once

#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/core/Value.h"

#include <string_view>
#include <vector>

namespace engine {

/// Named messages between objects that do not know each other.
class Notifications : public Service<Notifications> {
public:
    /// Calls `function` on every post of `name`, until `owner` stops observing or is destroyed. An owner observes a
    /// name once.
    void observe(Object* owner, std::string_view name, std::function<void(const Value&)> function);
    void stopObserving(const Object* owner, std::string_view name);
    void post(std::string_view name, const Value& value = {});

private:
    struct Observer {
        Weak<Object> owner;
        std::string name;
        std::function<void(const Value&)> function;
    };

    std::vector<std::shared_ptr<Observer>> observers_;
};

} // namespace engine
