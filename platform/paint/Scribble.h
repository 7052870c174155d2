#pragma once

#include "engine/render/RenderTexture.h"

/// The painter: its brush reveals a target picture on a canvas. Under the brush the target takes the place of what
/// was there, so painting a spot again never makes it denser than the target is.
class Scribble {
public:
    /// Only the opacity of the brush's picture counts. False, and logged, when it cannot be had.
    bool useBrush(const std::string& path, float scale);
    /// The target fills the canvas. False, and logged, when it cannot be had; the one before stays.
    bool useTarget(const std::string& path);

    /// Stamps the brush from one point of the canvas to another, a quarter of its width apart. Without a brush or a
    /// target nothing happens.
    void paint(engine::RenderTexture& canvas, engine::Vec2 from, engine::Vec2 to);

private:
    std::vector<engine::Rect> stampsAlong(engine::Vec2 from, engine::Vec2 to, const engine::Rect& within) const;

    engine::Ref<engine::Texture> brush_;
    engine::Ref<engine::Texture> target_;
    engine::Ref<engine::RenderTexture> stroke_; // The target, cut to the stamps of the latest stroke.
    engine::Size brushSize_;
};
