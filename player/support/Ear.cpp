/*
 * Keeps one record per effect id and answers questions by scanning the records. Stopping an effect
 * only sets a flag, so it still counts as heard.
 */
#include "support/Ear.h"

using namespace engine;

int Ear::timesHeard(const std::string& path) const
{
    int times = 0;
    for (const auto& [id, effect] : effects_)
        times += effect.path == path;
    return times;
}

bool Ear::wasCutOff(const std::string& path) const
{
    bool cutOff = false;
    for (const auto& [id, effect] : effects_) {
        // A later id overwrites the answer: stopped the first time but not the second gives false.
        if (effect.path == path)
            cutOff = effect.stopped;
    }
    return cutOff;
}

std::vector<std::string> Ear::loopingSounds() const
{
    std::vector<std::string> paths;
    for (const auto& [id, effect] : effects_) {
        if (effect.loops && !effect.stopped)
            paths.push_back(effect.path);
    }
    return paths;
}

void Ear::effectStarted(SoundId id, const std::string& file, bool loop)
{
    effects_[id] = {file, loop};
}

void Ear::effectStopped(SoundId id)
{
    // An id that was never recorded is ignored.
    if (const auto found = effects_.find(id); found != effects_.end())
        found->second.stopped = true;
}

void Ear::allEffectsStopped()
{
    for (auto& [id, effect] : effects_)
        effect.stopped = true;
}

void Ear::musicStarted(const std::string& file)
{
    music_ = file;
    // Starting the same track again counts too.
    ++musicStarts_;
}
