#pragma once

#include "engine/scene/Layer.h"

namespace namespaceKW {

/// The firework show at the end of a level: six bursts. The level plays the fanfare with it.
class KWFireworks : public engine::Layer {
public:
    /// Starts to load the show's pictures in the background.
    static void loadFinish();
    /// The show. Null until the pictures have arrived.
    static KWFireworks* createFinish();

private:
    bool initFinish();
};

} // namespace namespaceKW
