#pragma once

#include "core/Files.h"

#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <set>

namespace baker {

/// One piece of work, done only if the cache has nothing under its key.
struct Job {
    /// The source that errors are reported against.
    std::string source;
    /// A `digest` of all that decides the result: content, output names, and a revision of the code that makes it.
    std::string key;
    /// Writes the results into an empty folder, under their paths in Resources (see `outputPath`). Throws to fail.
    std::function<void(const fs::path& folder)> make;
    /// Roughly the seconds that `make` takes on one core. The costliest jobs start first, so that none is left to
    /// run alone at the end.
    double cost = 0;
};

/// Runs jobs in parallel through a cache that several bakers may share, and gathers their errors. Thread-safe.
class Bakery {
public:
    explicit Bakery(fs::path cache);

    /// Adds a job whose files go into the resources.
    void add(Job job);

    /// Adds a job that starts before those and whose files stay in the cache, for them to `fetch`.
    void prepare(Job job);

    /// The folder that holds a job's results, made now if need be, or by the thread that is making it already.
    fs::path fetch(const Job& job);

    /// Runs `work` and records what it throws, against `source` unless it is an `Error`. True if nothing was thrown.
    bool attempt(const std::string& source, const std::function<void()>& work);

    /// Records an error.
    void refuse(const std::string& source, const std::string& reason);

    /// Runs the jobs and brings `resources` up to date. Files of no job are removed, unless there were errors.
    void run(const fs::path& resources);

    /// The paths in the resources that `run` provided, each with its source.
    const std::map<std::string, std::string>& outputs() const { return outputs_; }

    /// Every error so far, as "source: reason".
    const std::set<std::string>& errors() const { return errors_; }

    /// How many jobs were not found in the cache.
    int jobsDone() const { return jobsDone_; }

private:
    fs::path produce(const Job& job, const fs::path& folder);
    void install(const Job& job, const fs::path& resources);
    void removeStale(const fs::path& resources) const;

    fs::path cache_;
    std::mutex mutex_;
    std::map<std::string, Job> preparations_;
    std::map<std::string, Job> jobs_;
    std::map<std::string, std::shared_future<fs::path>> making_;
    std::map<std::string, std::string> outputs_;
    std::set<std::string> errors_;
    std::atomic<int> jobsDone_ = 0;
};

} // namespace baker
