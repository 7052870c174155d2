#pragma once

#include "engine/core/Object.h"

#include <deque>
#include <type_traits>

namespace namespaceKW {

/// Keeps nodes alive for reuse, and hands out the one that has waited longest. `T` is a pointer to a node class.
template <class T>
class RecyclableNode {
public:
    /// Takes a node that has done its work; it may stay in the scene or leave it.
    void push(T node) { nodes.emplace_front(node); }
    /// The node to reuse next, or null. It stays in the pool until `pop`.
    T get() const { return nodes.empty() ? nullptr : nodes.back().get(); }
    /// Lets go of the node that `get` gives, if there is one. Always false.
    bool pop()
    {
        if (!nodes.empty())
            nodes.pop_back();
        return false;
    }
    /// Takes the node to reuse next out of the pool; null when there is none.
    T take()
    {
        T node = get();
        pop();
        return node;
    }
    void clear() { nodes.clear(); }

private:
    std::deque<engine::Ref<std::remove_pointer_t<T>>> nodes;
};

} // namespace namespaceKW
