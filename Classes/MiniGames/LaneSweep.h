#pragma once

/// Deals out lanes to and fro between `kFirst` and `kLast`, beginning with lane 1. A game keeps its sweep in
/// `engine::service`, so that a new round goes on where the last one stopped.
template <int kFirst, int kLast>
class LaneSweep {
public:
    /// Moves on by one lane and returns it.
    int next()
    {
        if (lane >= kLast)
            step = -1;
        else if (lane <= kFirst)
            step = 1;
        return lane += step;
    }

private:
    int lane = 0;
    int step = 1;
};
