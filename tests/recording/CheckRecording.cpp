// check-recording FOLDER: reads what record-journey wrote there and fails on any fault that a child would hear:
//  - a music track that starts, stops, pauses or resumes, or any sound that ends, with a step above -50 dBFS;
//  - a voice whose loudest 200 ms stands less than 8 dB over everything else that sounds in those 200 ms;
//  - one sound started twice in the same frame;
//  - a sample of the mix within 0.3 dB of full scale.

#include "recording/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

constexpr double kLargestStep = 103.6; // -50 dBFS
constexpr double kVoiceMargin = 8;
constexpr double kHeadroom = -0.3;
constexpr std::size_t kWindowFrames = kWaveRate / 5;

struct Stretch {
    std::string kind;
    std::size_t start = 0;
    std::size_t end = 0;
    double first = 0;
    double last = 0;
    std::string file;
};

struct Log {
    std::vector<Stretch> stretches;
    /// Each start of an effect, by frame and file.
    std::multiset<std::pair<std::size_t, std::string>> starts;
};

std::string restOf(std::istream& line)
{
    std::string rest;
    std::getline(line >> std::ws, rest);
    return rest;
}

Log readLog(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error(path + ": cannot be read");
    Log log;
    for (std::string text; std::getline(file, text);) {
        std::istringstream line(text);
        std::size_t frame = 0;
        std::string event, id, how;
        if (!(line >> frame >> event))
            continue;
        if (event == "stretch") {
            Stretch stretch{.end = frame};
            line >> id >> stretch.kind >> stretch.start >> stretch.first >> stretch.last;
            stretch.file = restOf(line);
            log.stretches.push_back(stretch);
        } else if (event == "start") {
            line >> id >> how;
            log.starts.emplace(frame, restOf(line));
        }
    }
    return log;
}

double decibels(double power)
{
    return power > 0 ? 10 * std::log10(power) : -200;
}

/// The mean power, over both sides, of frames [from, to) of interleaved stereo, as full scale squared is 1.
double power(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to)
{
    double sum = 0;
    for (std::size_t i = 2 * from; i < 2 * to && i < samples.size(); ++i)
        sum += double(samples[i]) * samples[i];
    return to > from ? sum / (2.0 * (to - from)) / (32767.0 * 32767.0) : 0;
}

/// How far a voice stands over the rest, in its loudest 200 ms: the window slides a frame at a time.
double marginOf(const Stretch& voice, const std::vector<std::int16_t>& speech, const std::vector<std::int16_t>& rest)
{
    const std::size_t window = std::min(kWindowFrames, voice.end - voice.start);
    double loudest = power(speech, voice.start, voice.start + window) * 2 * window;
    double sum = loudest;
    std::size_t loudestStart = voice.start;
    for (std::size_t start = voice.start + 1; start + window <= voice.end; ++start) {
        const auto at = [&](std::size_t frame) {
            const double left = speech[2 * frame], right = speech[2 * frame + 1];
            return (left * left + right * right) / (32767.0 * 32767.0);
        };
        sum += at(start + window - 1) - at(start - 1);
        if (sum > loudest) {
            loudest = sum;
            loudestStart = start;
        }
    }
    return decibels(loudest / (2.0 * window)) - decibels(power(rest, loudestStart, loudestStart + window));
}

class Verdict {
public:
    void judge(bool fault, const std::string& what)
    {
        if (fault)
            std::printf("FAULT: %s\n", what.c_str());
        ++(fault ? failed_ : passed_);
    }
    bool passed() const
    {
        std::printf("mix: %d passed, %d failed\n", passed_, failed_);
        return failed_ == 0;
    }

private:
    int passed_ = 0;
    int failed_ = 0;
};

std::string describe(const Stretch& stretch)
{
    char text[160];
    std::snprintf(text, sizeof text, "%s %s at %.2f s", stretch.kind.c_str(), stretch.file.c_str(),
                  double(stretch.start) / kWaveRate);
    return text;
}

void checkSteps(const Log& log, Verdict& verdict)
{
    double largest = 0;
    for (const Stretch& stretch : log.stretches) {
        const double start = stretch.kind == "music" ? stretch.first : 0;
        const double step = std::max(start, stretch.last);
        largest = std::max(largest, step);
        verdict.judge(step > kLargestStep, describe(stretch) + " leaves a step of " + std::to_string(int(step)));
    }
    std::printf("The largest step that a sound leaves: %.1f dBFS\n", decibels(largest * largest / (32767.0 * 32767)));
}

void checkVoices(const Log& log, const std::vector<std::int16_t>& speech, const std::vector<std::int16_t>& rest,
                 Verdict& verdict)
{
    double least = 200;
    for (const Stretch& voice : log.stretches) {
        if (voice.kind != "speech")
            continue;
        const double margin = marginOf(voice, speech, rest);
        least = std::min(least, margin);
        char text[64];
        std::snprintf(text, sizeof text, " stands only %.1f dB over the rest", margin);
        verdict.judge(margin < kVoiceMargin, describe(voice) + text);
    }
    std::printf("The least that a voice stands over the rest: %.1f dB\n", least);
}

void checkStarts(const Log& log, Verdict& verdict)
{
    for (const auto& start : log.starts) {
        verdict.judge(log.starts.count(start) > 1,
                      start.second + " starts twice at " + std::to_string(start.first / double(kWaveRate)) + " s");
    }
}

void checkPeak(const std::vector<std::int16_t>& mix, Verdict& verdict)
{
    int peak = 0;
    for (const std::int16_t sample : mix)
        peak = std::max(peak, std::abs(int(sample)));
    const double peakDb = 20 * std::log10(std::max(peak, 1) / 32767.0);
    std::printf("The mix's peak: %.2f dBFS in %.1f s\n", peakDb, mix.size() / 2.0 / kWaveRate);
    verdict.judge(peakDb > kHeadroom, "the mix peaks at " + std::to_string(peakDb) + " dBFS");
}

bool check(const std::string& folder)
{
    const Log log = readLog(folder + "/sounds.log");
    // A log that a change has left unreadable would otherwise pass.
    for (const std::string kind : {"music", "effect", "speech"}) {
        if (std::ranges::none_of(log.stretches, [&](const Stretch& stretch) { return stretch.kind == kind; }))
            throw std::runtime_error(folder + "/sounds.log: no " + kind + " was heard");
    }
    if (log.starts.empty())
        throw std::runtime_error(folder + "/sounds.log: nothing was started");
    const auto mix = readWave(folder + "/mix.wav");
    Verdict verdict;
    checkSteps(log, verdict);
    checkVoices(log, readWave(folder + "/speech.wav"), readWave(folder + "/rest.wav"), verdict);
    checkStarts(log, verdict);
    checkPeak(mix, verdict);
    return verdict.passed();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return check(argc > 1 ? argv[1] : "mix") ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "The recording could not be checked: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
