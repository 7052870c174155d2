#pragma once

#include "engine/scene/Node.h"

/// The box that every screen is laid out in.
inline constexpr engine::Size kDesignSize{640, 960};

/// Fits the design box into the window, whole and centred.
class AdapterScreen {
public:
    static AdapterScreen* getInstance();

    /// Chooses the window's size in points: the frame's shape, just large enough to hold the design box.
    void setUpScreenAdapter(float width, float height);

    /// The lower-left corner of the design box in the window.
    engine::Vec2 designOffset;
    engine::Size designSize;
};

/// What a coordinate is measured from. Of several bits on one axis, design wins, then left or bottom.
enum BorderType : unsigned {
    BORDER_NONE = 0,
    BORDER_DESIGN = 1,
    BORDER_LEFT = 2,
    /// Leftwards from the right edge.
    BORDER_RIGHT = 4,
    /// Downwards from the top edge.
    BORDER_TOP = 8,
    BORDER_BOTTOM = 16,
};

/// The world point for coordinates in the design box or from the window's edges.
engine::Vec2 _G_GetPosition(float x, float y, BorderType xType, BorderType yType);
void _G_SetPosition(engine::Node* node, float x, float y, BorderType xType, BorderType yType);
/// The node's centre in its own coordinates, moved by the offsets.
engine::Vec2 _G_GetCenterOfNode(const engine::Node* node, int dx = 0, int dy = 0);

/// The world point for a point of the design box.
engine::Vec2 designPoint(engine::Vec2 point);
/// The middle of the design box, and so of the window.
engine::Vec2 designCenter();
