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

    /// Makes every load finish in the very next frame, however long that takes, so that a run can be replayed.
    void setWaitsForWork(bool waits) { waitsForWork_ = waits; }

    /// Whether any load has yet to finish.
    bool isBusy() const { return !loads_.empty(); }
    /// Runs the `finish` of the loads that are ready. The director calls it at the start of each step.
    void finishReady();
    /// Drops every load that has not finished.
    void stop();

private:
    struct Load {
        std::function<void()> work;
        std::function<void()> finish;
        bool ready = false;
    };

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
