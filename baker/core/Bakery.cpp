/*
 * Runs jobs through a cache with one folder per job key. `run` hands the jobs to several threads;
 * `fetch` finds a result, waits for it or has `produce` make it, and `install` copies the files of
 * ordinary jobs into the resources. `attempt` turns exceptions into recorded errors, so a failed
 * job does not stop the others. The threads share the maps and the errors under one mutex, which
 * is not held while a job is made or copied.
 */
#include "core/Bakery.h"

#include "core/Error.h"
#include "core/Parallel.h"

#include <cstdlib>

namespace baker {
namespace {

// `mkdtemp` replaces the X's in place with a name that nobody else has. Made beside the final
// folder, the result can be renamed there without crossing file systems.
fs::path makeScratchFolder(const fs::path& parent)
{
    fs::create_directories(parent);
    std::string name = parent / "unfinished-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a folder in " + parent.string());
    return name;
}

/// A copy carries the time of the cached file, which is how the next bake knows it without reading it.
void copyIfChanged(const fs::path& from, const fs::path& to)
{
    std::error_code missing;
    const auto time = fs::last_write_time(from);
    // For a missing target this overload returns the earliest possible time instead of throwing,
    // so the times differ and the copy is made.
    if (fs::last_write_time(to, missing) == time && fs::file_size(to, missing) == fs::file_size(from))
        return;
    fs::create_directories(to.parent_path());
    // `copy_file` refuses a target that exists.
    fs::remove(to);
    fs::copy_file(from, to);
    fs::last_write_time(to, time);
}

} // namespace

Bakery::Bakery(fs::path cache) : cache_(fs::absolute(cache)) {}

void Bakery::add(Job job)
{
    const std::scoped_lock lock(mutex_);
    // A second job with the same key is dropped, since equal keys promise equal results.
    jobs_.emplace(job.key, job);
}

void Bakery::prepare(Job job)
{
    const std::scoped_lock lock(mutex_);
    preparations_.emplace(job.key, job);
}

fs::path Bakery::fetch(const Job& job)
{
    // Key "3fa9..." is stored as "3f/3fa9...".
    const fs::path folder = cache_ / job.key.substr(0, 2) / job.key;
    if (fs::exists(folder))
        return folder;

    // A job that another thread is making is waited for, not made twice.
    std::promise<fs::path> promise;
    std::shared_future<fs::path> made;
    bool isMine = false;
    {
        // Whoever inserts the key first makes the job. The future is copied under the lock but
        // waited for outside it, so that other jobs can go on.
        const std::scoped_lock lock(mutex_);
        const auto [making, isNew] = making_.try_emplace(job.key);
        if (isNew)
            making->second = promise.get_future().share();
        made = making->second;
        isMine = isNew;
    }
    if (!isMine)
        return made.get();
    try {
        promise.set_value(produce(job, folder));
    } catch (...) {
        // Those who wait get the real reason; without this they would see only a broken promise.
        // The entry stays, so a later `fetch` of this key fails the same way without another try.
        promise.set_exception(std::current_exception());
        throw;
    }
    return folder;
}

fs::path Bakery::produce(const Job& job, const fs::path& folder)
{
    const fs::path scratch = makeScratchFolder(folder.parent_path());
    try {
        job.make(scratch);
    } catch (...) {
        fs::remove_all(scratch);
        throw;
    }
    // The file system's own clock is too coarse to tell two quick bakes apart.
    for (const fs::path& file : listFiles(scratch))
        fs::last_write_time(scratch / file, fs::file_time_type::clock::now());

    // Renaming publishes the whole result at once. If another baker got there first, its result is as good.
    std::error_code failure;
    fs::rename(scratch, folder, failure);
    if (failure)
        fs::remove_all(scratch);
    if (!fs::exists(folder))
        throw std::runtime_error("cannot store " + folder.string() + ": " + failure.message());
    ++jobsDone_;
    return folder;
}

bool Bakery::attempt(const std::string& source, const std::function<void()>& work)
{
    std::string message;
    try {
        work();
        return true;
    } catch (const Error& error) {
        message = error.what();
    } catch (const std::exception& error) {
        message = Error(source, error.what()).what();
    }
    // Locked only after `work` has ended, because `work` may itself call methods that take this
    // mutex, which is not recursive.
    const std::scoped_lock lock(mutex_);
    errors_.insert(message);
    return false;
}

void Bakery::refuse(const std::string& source, const std::string& reason)
{
    attempt(source, [&] { throw Error(source, reason); });
}

void Bakery::run(const fs::path& resources)
{
    struct Task {
        const Job* job;
        bool isInstalled;
    };
    std::vector<Task> tasks;
    // The tasks point into the maps, whose elements do not move.
    for (const auto& [key, job] : preparations_)
        tasks.push_back({&job, false});
    for (const auto& [key, job] : jobs_)
        tasks.push_back({&job, true});
    // Prepared jobs start first, so that those that use them seldom wait; after that, the costliest start first.
    std::ranges::stable_sort(tasks, [](const Task& a, const Task& b) {
        // False sorts before true, and the minus puts high costs first: prepared jobs of cost 1
        // and 5 and an ordinary one of 9 run as 5, 1, 9.
        return std::pair(a.isInstalled, -a.job->cost) < std::pair(b.isInstalled, -b.job->cost);
    });

    fs::create_directories(resources);
    inParallel(tasks.size(), [&](size_t i) {
        const auto [job, isInstalled] = tasks[i];
        attempt(job->source, [&] {
            if (isInstalled)
                install(*job, resources);
            else
                fetch(*job);
        });
    });
    // A failed job has no entries in `outputs_`, so cleaning up after an error would delete its
    // files from an earlier bake.
    if (errors_.empty())
        removeStale(resources);
}

void Bakery::install(const Job& job, const fs::path& resources)
{
    const fs::path folder = fetch(job);
    for (const fs::path& file : listFiles(folder)) {
        {
            const std::scoped_lock lock(mutex_);
            // The path is claimed before the copy, so two jobs never write the same file; the
            // later one fails, naming both sources.
            const auto [owner, isNew] = outputs_.emplace(file.string(), job.source);
            if (!isNew)
                throw Error(job.source, "\"" + file.string() + "\" is also made by " + owner->second);
        }
        copyIfChanged(folder / file, resources / file);
    }
}

void Bakery::removeStale(const fs::path& resources) const
{
    for (const fs::path& file : listFiles(resources)) {
        if (outputs_.contains(file.string()))
            continue;
        fs::remove(resources / file);
        // After "a/b/c.png" this tries "a/b", then "a", and ends at the empty path, so `resources`
        // itself stays.
        for (fs::path up = file.parent_path(); !up.empty() && fs::is_empty(resources / up); up = up.parent_path())
            fs::remove(resources / up);
    }
}

} // namespace baker
