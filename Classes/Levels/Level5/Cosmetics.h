#pragma once

#include <array>

/// The six kinds of make-up: the level's tasks, in the order of their tools. The eight lipsticks come last.
enum Makeup { kLens, kEyeliner, kEyeshadow, kEyelash, kBlush, kLipstick };

/// What goes with a kind of make-up.
struct Cosmetic {
    /// The bone of the face that it goes on.
    const char* bone;
    /// What its icons, canvas and paint targets are called after.
    const char* name;
    /// How many there are to choose from.
    int choices;
    /// What it is painted with; null for what is put on whole.
    const char* brush = nullptr;
    /// What marks the chosen colour in the item panel; null when nothing does.
    const char* marker = nullptr;
};

/// By `Makeup`.
inline constexpr std::array<Cosmetic, 6> kCosmetics{{
    {"eyeball", "eyeball", 8},
    {"eyeline", "eyeline", 8, "Levels/Level5/solid_8_feather.png", "Levels/Level5/decoration_h.png"},
    {"eyeshadow", "eyeshadow", 8, "Levels/Level5/solid_32.png", "Levels/Level5/decoration_h_1.png"},
    {"eyelash", "eyelash", 8},
    {"blusher", "blush", 4, "Levels/Level5/solid_brush.png", "Levels/Level5/decoration_h_1.png"},
    {"lips", "lips", 8, "Levels/Level5/solid_8_feather.png"},
}};
