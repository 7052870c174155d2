#pragma once

#include "engine/audio/Audio.h"

#include <map>
#include <vector>

/// Remembers what the game has played. Sounds go by the paths that the game gives.
class Ear : public engine::AudioObserver {
public:
    /// Whether that effect has been started.
    bool heard(const std::string& path) const { return timesHeard(path) > 0; }
    int timesHeard(const std::string& path) const;
    /// How many effects have been started in all.
    int effectStarts() const { return static_cast<int>(effects_.size()); }
    /// Whether the latest playing of that effect was stopped by the game.
    bool wasCutOff(const std::string& path) const;
    /// The effects that were started looping and still sound, the oldest first.
    std::vector<std::string> loopingSounds() const;
    /// The track that plays, paused or not; empty when there is none.
    const std::string& music() const { return music_; }
    /// How often a track has been started from its beginning.
    int musicStarts() const { return musicStarts_; }

private:
    struct Effect {
        std::string path;
        bool loops;
        bool stopped = false;
    };

    void effectStarted(engine::SoundId id, const std::string& file, bool loop) override;
    void effectStopped(engine::SoundId id) override;
    void allEffectsStopped() override;
    void musicStarted(const std::string& file) override;
    void musicStopped() override { music_.clear(); }

    std::map<engine::SoundId, Effect> effects_;
    std::string music_;
    int musicStarts_ = 0;
};
