#pragma once

#include "paint/ScribbleNode.h"

#include <future>

/// Measures how much of its target a canvas shows.
class PaintCoverage {
public:
    /// Gives the canvas its target. False, and logged, when it cannot be had; the old one then stays.
    bool useTarget(const std::string& path);
    /// The visible pixels of the canvas for each one of the target; 0 without a target. It reads the whole canvas
    /// back, which is too slow to do on every move.
    float getPercentage() const;
    /// How many pixels are more than faintly opaque.
    static int calculatePixel(const engine::Image& image);
    static int calculatePixel(std::span<const engine::Color> pixels);

    ScribbleNode& getNode() const { return node; }

protected:
    explicit PaintCoverage(ScribbleNode* canvas) : node(*canvas) {}

private:
    ScribbleNode& node;
    /// Counted on another thread, as decoding the picture would hold the frame up.
    std::shared_future<int> targetPixelCount;
};

/// A measured canvas that is the display of a bone.
class PaintAmatureNode : public ScribbleArmatureNode, public PaintCoverage {
public:
    PaintAmatureNode() : PaintCoverage(this) {}
    static PaintAmatureNode* create(engine::Size size) { return engine::create<PaintAmatureNode>(size); }
    using PaintCoverage::useTarget;
};

/// A measured canvas that stands free.
class PaintScribbleNode : public ScribbleNode, public PaintCoverage {
public:
    PaintScribbleNode() : PaintCoverage(this) {}
    static PaintScribbleNode* create(engine::Size size) { return engine::create<PaintScribbleNode>(size); }
    using PaintCoverage::useTarget;
};
