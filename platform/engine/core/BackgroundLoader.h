#pragma once

#include "engine/core/Service.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Runs slow work (reading, decoding) on other threads and finishes it on the main thread.
class BackgroundLoader : public Service<BackgroundLoader> {
public:
    ~BackgroundLoader() { stop(); }

    /// Runs `work` (which may be null) on another thread, where it must not touch objects or services. `finish` runs
    /// once on the main thread, in a later frame, and in the order of submission.
    void submit(std::function<void()> work, std::function<void()> finish);
    /// As `submit`, for work that must not be lost, such as a file being written: a stop runs it if no thread has
    /// begun it yet, and waits for it. Its `finish` is dropped by a stop like any other.
    void submitLasting(std::function<void()> work, std::function<void()> finish);

    /// Makes every load finish in the very next frame, however long that takes, so that a run can be replayed.
    void setWaitsForWork(bool waits) { waitsForWork_ = waits; }

    /// Whether any load has yet to finish.
    bool isBusy() const { return !loads_.empty(); }
    /// Runs the `finish` of the loads that are ready. The director calls it at the start of each step.
    void finishReady();
    /// Drops every load that has not finished, but for the work of lasting ones, which it runs to the end first.
    void stop();

private:
    struct Load {
        std::function<void()> work;
        std::function<void()> finish;
        bool ready = false;
        bool lasting = false;
    };

    void add(Load load);
    void serve();

    std::mutex mutex_;
    std::condition_variable hasWork_;
    std::condition_variable hasResult_;
    std::deque<Load> loads_;
    std::deque<Load*> waiting_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
    bool waitsForWork_ = false;
};

} // namespace engine
