#pragma once

#include "recording/Wave.h"

#include "engine/audio/Audio.h"

#include <map>

/// Mixes a step's sound after each step of the game, on the game's clock, and writes into a folder what a player
/// hears and what lies under it:
///  - mix.wav, the real mix;
///  - speech.wav and rest.wav, the speech and all the other sounds as they went into it, before its limiter;
///  - sounds.log, a line for each thing that the game started or stopped, and one at the end of each stretch of a
///    sound without a break, with its id, kind, first frame, and the first and last samples that it gave at its
///    louder side. Times are in frames from the start of the recording.
/// It hears what the game plays on behalf of an observer, which it tells in turn.
class Recorder : public engine::AudioObserver, public engine::MixListener {
public:
    Recorder(const std::string& folder, engine::AudioObserver& next);
    ~Recorder() override;

    /// Mixes what sounds in one step of the game.
    void mixStep();

private:
    struct Stretch {
        engine::SoundKind kind;
        std::size_t start = 0;
        std::size_t end = 0;
        float first = 0;
        float last = 0;
    };

    void effectStarted(engine::SoundId id, const std::string& file, bool loop) override;
    void effectStopped(engine::SoundId id) override;
    void allEffectsStopped() override;
    void musicStarted(const std::string& file) override;
    void musicStopped() override;
    void sounded(engine::SoundId id, engine::SoundKind kind, std::span<const float> frames) override;

    void mixChunk(std::size_t frames);
    void endStretch(engine::SoundId id, const Stretch& stretch);
    void note(const std::string& line);

    engine::AudioObserver& next_;
    WaveWriter mix_;
    WaveWriter speech_;
    WaveWriter rest_;
    std::ofstream log_;
    std::map<engine::SoundId, std::string> files_;
    std::string nextMusic_;
    std::map<engine::SoundId, Stretch> stretches_;
    std::vector<float> speechChunk_;
    std::vector<float> restChunk_;
    std::size_t frame_ = 0;
    std::size_t chunkFrames_ = 0;
};
