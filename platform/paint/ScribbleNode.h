#pragma once

#include "engine/scene/Node.h"
#include "paint/Scribble.h"

namespace engine {
class Bone;
}

/// A canvas, clear at first, on which strokes reveal a target picture. It is anchored at its centre.
class ScribbleNode : public engine::Node {
public:
    /// The size is cut to whole points. False, and logged, when that leaves nothing.
    virtual bool init(engine::Size size);

    bool useBrush(const std::string& path, float scale = 1) { return scribble_.useBrush(path, scale); }
    /// Later strokes reveal this picture; what has been painted stays.
    bool useTarget(const std::string& path) { return scribble_.useTarget(path); }
    /// Paints a stroke between two world points.
    void paint(engine::Vec2 from, engine::Vec2 to) { scribble_.paint(*canvas_.get(), toCanvas(from), toCanvas(to)); }

    /// It has as many pixels a point as a target has.
    engine::RenderTexture* getCanvas() const { return canvas_; }

protected:
    virtual engine::Vec2 toCanvas(engine::Vec2 world) const { return toLocal(world); }

private:
    Scribble scribble_;
    engine::Ref<engine::RenderTexture> canvas_;
};

/// A canvas that the finger paints on directly, until it is disabled.
class ScribbleTouchNode : public ScribbleNode {
public:
    bool init(engine::Size size) override;
    void disable() { removeListener(listener_); }

private:
    engine::ListenerId listener_ = engine::ListenerId::None;
};

/// A canvas that is a bone's display. Strokes land as if the bone stood still, whatever its movements do.
class ScribbleArmatureNode : public ScribbleTouchNode {
public:
    /// Takes the place of the bone's first display and is shown from now on. The armature must stand where it will
    /// stay, with the bone at rest.
    void setBone(engine::Bone& bone);

protected:
    engine::Vec2 toCanvas(engine::Vec2 world) const override { return worldToCanvas_.apply(world); }

private:
    engine::Transform worldToCanvas_;
};
