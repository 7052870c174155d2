/*
 * Keeps a stack of destroy functions and unwinds it, newest first, at shutdown.
 */
#include "engine/core/Service.h"

#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()> destroyers;

} // namespace

void detail::addService(void (*destroy)())
{
    destroyers.push_back(destroy);
}

void destroyServices()
{
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        // Popped before the call, since a destructor may make another service, which then lands on
        // top and goes next.
        destroyers.pop_back();
        destroy();
        // Objects that the service let go of are deleted while the older services still stand.
        Object::drainPool();
    }
}

} // namespace engine
