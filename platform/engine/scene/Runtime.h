#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {

/// One run of the engine. When it ends, every scene, object and service goes with it. There is one at a time.
class Runtime {
public:
    struct Options {
        std::string resourceFolder;
        std::string dataFolder;
        Size frameSize{640, 960};
    };

    explicit Runtime(const Options& options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();
};

} // namespace engine
