#pragma once

/// Where the things that every screen shares lie among a layer's children. Its own sub-layers are at 0, 50 and 100.
namespace zorder {

inline constexpr int kToolsLayer = 51;
inline constexpr int kArrows = 52;
inline constexpr int kFireworks = 100;
inline constexpr int kGuide = 101;
/// Popups and loading overlays.
inline constexpr int kPopup = 200;
/// A view that covers a level step, popups included.
inline constexpr int kSideScreen = 202;

// Inside a level step's content sub-layer
inline constexpr int kToolPlate = 99;
inline constexpr int kToolStrip = 100;

} // namespace zorder
