#pragma once

namespace engine {

/// How what is drawn combines with what is there.
enum class Blend {
    /// Covers it, as far as it is opaque.
    Normal,
    /// Adds light.
    Additive,
    /// Takes its place, transparency included.
    Replace,
    /// Takes its place, but only as far as that was opaque: a picture cut to a shape drawn before.
    Inside,
    /// Rubs it out, as far as it is opaque.
    Erase,
};

} // namespace engine
