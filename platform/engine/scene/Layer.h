#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/View.h"

namespace engine {

/// A node as large as the window.
class Layer : public Node {
public:
    Layer() { Node::setContentSize(View::get().getSize()); }

    static Layer* create() { return make<Layer>(); }
};

} // namespace engine
