#include "sound/Speech.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The speech is split into the filter of its throat and mouth, found by linear prediction every few milliseconds, and
// what drives that filter. The driving sound is played faster while the filter that shapes it stays the same; then the
// whole is played faster still by what the resonances rise.

namespace baker::sound {
namespace {

using Signal = std::vector<double>;
using Filter = std::vector<double>;

/// One pole a kilohertz, and a few for the voice's slope.
constexpr int kOrder = Clip::kRate / 1000 + 4;
constexpr size_t kHop = Clip::kRate / 200;
constexpr size_t kFrame = Clip::kRate / 40;
/// Widens each resonance a little, so that none rings on its own.
constexpr double kBandwidth = 40;
/// The half-width, in samples, of the filter that resamples.
constexpr int kTaps = 32;

/// The prediction filter 1 + a1 z^-1 + ... of a frame (Levinson's recursion, which keeps it stable).
Filter predictor(const Signal& frame)
{
    std::vector<double> correlation(kOrder + 1);
    for (int lag = 0; lag <= kOrder; ++lag) {
        for (size_t n = lag; n < frame.size(); ++n)
            correlation[lag] += frame[n] * frame[n - lag];
        correlation[lag] *= std::exp(-0.5 * std::pow(2 * std::numbers::pi * kBandwidth * lag / Clip::kRate, 2));
    }
    Filter filter(kOrder + 1);
    filter[0] = 1;
    double error = correlation[0] * (1 + 1e-9) + 1e-20;
    for (int i = 1; i <= kOrder; ++i) {
        double reflection = -correlation[i];
        for (int j = 1; j < i; ++j)
            reflection -= filter[j] * correlation[i - j];
        reflection /= error;
        const Filter previous = filter;
        for (int j = 1; j < i; ++j)
            filter[j] = previous[j] + reflection * previous[i - j];
        filter[i] = reflection;
        error *= 1 - reflection * reflection;
    }
    return filter;
}

/// A filter for every hop of the signal, from a window centred on it.
std::vector<Filter> predictors(const Signal& signal)
{
    std::vector<Filter> filters;
    Signal frame(kFrame);
    for (size_t centre = 0; centre < signal.size() + kHop; centre += kHop) {
        for (size_t n = 0; n < kFrame; ++n) {
            const size_t at = centre + n;
            const bool inside = at >= kFrame / 2 && at - kFrame / 2 < signal.size();
            const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (n + 0.5) / kFrame);
            frame[n] = inside ? signal[at - kFrame / 2] * window : 0;
        }
        filters.push_back(predictor(frame));
    }
    return filters;
}

const Filter& filterAt(const std::vector<Filter>& filters, double sample)
{
    return filters[std::min(filters.size() - 1, static_cast<size_t>(sample / kHop + 0.5))];
}

/// Reads `signal` `factor` times as fast, through a windowed sinc that drops what would fold over.
Signal quickened(const Signal& signal, double factor)
{
    const double cutoff = std::min(1.0, 0.95 / factor);
    Signal result(static_cast<size_t>(signal.size() / factor));
    for (size_t i = 0; i < result.size(); ++i) {
        const double time = i * factor;
        const long centre = std::lround(time);
        double sum = 0;
        for (long j = std::max(0L, centre - kTaps); j <= centre + kTaps && j < static_cast<long>(signal.size()); ++j) {
            const double distance = time - j;
            const double phase = std::numbers::pi * distance * cutoff;
            const double sinc = phase == 0 ? 1 : std::sin(phase) / phase;
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * distance / (kTaps + 1));
            sum += signal[j] * cutoff * sinc * window;
        }
        result[i] = sum;
    }
    return result;
}

/// What drives the throat and mouth: the speech through the inverse of their filter.
Signal drivingSound(const Signal& voice, const std::vector<Filter>& filters)
{
    Signal drive(voice.size());
    for (size_t n = 0; n < voice.size(); ++n) {
        const Filter& filter = filterAt(filters, n);
        drive[n] = voice[n];
        for (size_t j = 1; j <= std::min<size_t>(kOrder, n); ++j)
            drive[n] += filter[j] * voice[n - j];
    }
    return drive;
}

/// The driving sound, played `factor` times as fast, through the filters of the moments of the speech that it plays.
Signal shapedSound(const Signal& drive, const std::vector<Filter>& filters, double factor)
{
    Signal shaped(drive.size());
    for (size_t i = 0; i < drive.size(); ++i) {
        const Filter& filter = filterAt(filters, i * factor);
        shaped[i] = drive[i];
        for (size_t j = 1; j <= std::min<size_t>(kOrder, i); ++j)
            shaped[i] -= filter[j] * shaped[i - j];
    }
    return shaped;
}

} // namespace

Clip raisePitch(const Clip& speech, double pitch, double formants)
{
    const std::vector<float> samples = speech.mono();
    const Signal voice(samples.begin(), samples.end());
    const std::vector<Filter> filters = predictors(voice);

    // The throat rises by what the whole voice does not, and then the whole voice as a smaller mouth and throat would.
    const double throat = pitch / formants;
    Signal raised = shapedSound(quickened(drivingSound(voice, filters), throat), filters, throat);
    if (formants != 1)
        raised = quickened(raised, formants);
    return Clip::fromMono(std::vector<float>(raised.begin(), raised.end()));
}

} // namespace baker::sound
