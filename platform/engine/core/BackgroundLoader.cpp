/*
 * Loads queue in submission order in `loads_`, while `waiting_` points at those that no thread has
 * begun. Up to three threads take from `waiting_`, run the work unlocked and mark the load ready;
 * `finishReady` then takes ready loads off the front and runs their `finish` on its caller's
 * thread. One mutex guards both queues.
 */
#include "engine/core/BackgroundLoader.h"

namespace engine {
namespace {

constexpr std::size_t kThreadCount = 3;

} // namespace

void BackgroundLoader::submit(std::function<void()> work, std::function<void()> finish)
{
    add({.work = std::move(work), .finish = std::move(finish)});
}

void BackgroundLoader::submitLasting(std::function<void()> work, std::function<void()> finish)
{
    add({.work = std::move(work), .finish = std::move(finish), .lasting = true});
}

void BackgroundLoader::add(Load load)
{
    const std::lock_guard lock(mutex_);
    load.ready = !load.work;
    loads_.push_back(std::move(load));
    if (loads_.back().ready)
        return;

    // The pointer stays good because a deque moves no element when others are pushed or popped at
    // its ends, and `finishReady` pops a load only once it is ready.
    waiting_.push_back(&loads_.back());
    if (threads_.size() < kThreadCount)
        threads_.emplace_back([this] { serve(); });
    hasWork_.notify_one();
}

void BackgroundLoader::finishReady()
{
    std::unique_lock lock(mutex_);
    // What a `finish` submits belongs to a later frame.
    for (std::size_t due = loads_.size(); due > 0; --due) {
        if (waitsForWork_)
            hasResult_.wait(lock, [this] { return loads_.front().ready; });
        // A ready load still waits behind an unready one submitted before it, which keeps the
        // order of submission.
        if (!loads_.front().ready)
            return;

        const auto finish = std::move(loads_.front().finish);
        loads_.pop_front();
        // Unlocked, so that `finish` can submit more loads without a deadlock.
        lock.unlock();
        finish();
        lock.lock();
    }
}

void BackgroundLoader::stop()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    hasWork_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();

    // The threads have finished what they had begun; what no thread has begun is lost unless it must not be.
    for (Load* load : waiting_) {
        if (load->lasting)
            load->work();
    }
    threads_.clear();
    waiting_.clear();
    loads_.clear();
    stopping_ = false;
}

void BackgroundLoader::serve()
{
    std::unique_lock lock(mutex_);
    while (true) {
        hasWork_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_)
            return;

        Load* load = waiting_.front();
        waiting_.pop_front();
        lock.unlock();
        load->work();
        lock.lock();
        load->ready = true;
        hasResult_.notify_one();
    }
}

} // namespace engine
