#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace baker {

/// Calls `work(i)` for every i below `count`, on all cores. `work` must not throw.
template <typename Work>
void inParallel(size_t count, Work work)
{
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            for (size_t i = next++; i < count; i = next++)
                work(i);
        });
}

} // namespace baker
