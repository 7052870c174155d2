#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of one screen's tree.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }

    /// A new scene that holds `content`; null when there is no content.
    static Scene* holding(Node* content)
    {
        if (!content)
            return nullptr;
        Scene* scene = create();
        scene->addChild(content);
        return scene;
    }

    /// Runs on every step, after the actions, updates and timers of all nodes.
    virtual void afterStep() {}
};

} // namespace engine
