#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

#include <string>

namespace engine {

/// The surface that the game is shown on: its pixels, and the points that the game measures it in.
class View : public Service<View> {
public:
    /// The name given by whoever set the view up; empty until then.
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// The size in device pixels at launch.
    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(Size pixels) { size_ = frameSize_ = pixels; }

    /// The size in points, which fills the frame. World points start at its lower-left corner.
    Size getSize() const { return size_; }
    void setSize(Size points) { size_ = points; }
    Rect getBounds() const { return {{}, size_}; }

private:
    std::string name_;
    Size frameSize_{640, 960};
    Size size_ = frameSize_;
};

} // namespace engine
