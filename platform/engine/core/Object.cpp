#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

std::vector<Object*> pool;

} // namespace

void Object::drainPool()
{
    // A destructor lets go of further objects, which join the pool behind it.
    for (std::size_t i = 0; i < pool.size(); ++i) {
        Object* object = pool[i];
        if (object->references_ > 0) {
            object->inPool_ = false;
            continue;
        }
        object->lifetime_.reset();
        delete object;
    }
    pool.clear();
}

void Object::release()
{
    if (--references_ == 0)
        addToPool();
}

void Object::addToPool()
{
    if (!std::exchange(inPool_, true))
        pool.push_back(this);
}

const std::shared_ptr<const bool>& Object::lifetime()
{
    if (!lifetime_)
        lifetime_ = std::make_shared<const bool>();
    return lifetime_;
}

} // namespace engine
