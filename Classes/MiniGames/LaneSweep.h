#pragma once

/// Deals out lanes to and fro between `kFirst` and `kLast`: moves `lane` on by one in the direction of `step`, turning
/// at either end, and returns it. From 0 and +1 the first lane dealt is 1. A game keeps the two in `engine::service`,
/// so that a new round goes on where the last one stopped.
template <int kFirst, int kLast>
int sweepLane(int& lane, int& step)
{
    if (lane >= kLast)
        step = -1;
    else if (lane <= kFirst)
        step = 1;
    return lane += step;
}
