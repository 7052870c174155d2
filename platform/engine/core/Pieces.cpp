#include "engine/core/Pieces.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {
namespace {

/// Beyond this, more threads mostly wait for memory, and on a busy machine for each other.
constexpr unsigned kMostThreads = 4;

} // namespace

void runInPieces(int count, const std::function<void(int)>& piece)
{
    std::atomic<int> next = 0;
    const auto work = [&] {
        for (int number = next++; number < count; number = next++)
            piece(number);
    };
    if (count < 2)
        return work();
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::jthread> helpers(std::min({cores, kMostThreads, static_cast<unsigned>(count)}) - 1);
    for (std::jthread& helper : helpers)
        helper = std::jthread(work);
    work();
}

} // namespace engine
