/*
 * Turns the costs measured on each screen into a table, then prints the totals below it, each
 * beside its limit. One array of columns drives the headings, the row of limits and the row of
 * each screen, so a column added there shows up in all of them. Every figure passes through one
 * printer, which marks and counts those over their limit, and that count alone decides the closing
 * sentence and the result.
 */
#include "Report.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr double kMebibyte = 1 << 20;
constexpr double kMegabyte = 1e6;

using Figure = std::optional<double>;

/// The value that this share of a screen's frames do not exceed.
template <auto kField, int kPercent>
Figure percentile(const Screen& screen)
{
    std::vector<double> values;
    for (const FrameCost& frame : screen.frames)
        values.push_back(static_cast<double>(frame.*kField));
    std::ranges::sort(values);
    // The rank is rounded up: of 200 frames the 99th percentile is the 198th smallest, at index
    // 197, and 100 gives the largest. The screen must have at least one frame, as a rank of 0 has
    // no index.
    return values[(values.size() * kPercent + 99) / 100 - 1];
}

template <auto kField>
Figure sum(const Screen& screen)
{
    double total = 0;
    for (const FrameCost& frame : screen.frames)
        total += static_cast<double>(frame.*kField);
    return total;
}

struct Column {
    const char* title;
    const char* unit;
    int decimals;
    // Empty where the figure is shown but not judged.
    Figure limit;
    Figure (*measure)(const Screen&);
    /// Where it differs from `limit`.
    std::optional<Figure> limitWithoutRasteriser = {};
};

constexpr Column kColumns[] = {
    {"frames", "", 0, {}, [](const Screen& screen) -> Figure { return screen.frames.size(); }},
    {"own work", "p99 ms", 2, 1, percentile<&FrameCost::ownMilliseconds, 99>, 0.5},
    {"frame", "median ms", 1, {}, percentile<&FrameCost::wholeMilliseconds, 50>},
    {"frame", "p99 ms", 1, 16.7, percentile<&FrameCost::wholeMilliseconds, 99>},
    {"frame", "worst ms", 1, 17, percentile<&FrameCost::wholeMilliseconds, 100>, 8},
    {"all cores", "p99 ms", 1, {}, percentile<&FrameCost::processorMilliseconds, 99>},
    {"pictures", "waited ms", 1, {}, sum<&FrameCost::pictureWaitMilliseconds>},
    {"draw calls", "most", 0, 50, percentile<&FrameCost::drawCalls, 100>},
    {"textures", "most MiB", 0, 256,
     [](const Screen& screen) -> Figure { return *percentile<&FrameCost::textureBytes, 100>(screen) / kMebibyte; }},
    {"loading", "s", 2, 1, [](const Screen& screen) { return screen.loadingSeconds; }},
};

class Printer {
public:
    void row(const std::string& name, const std::function<std::string(const Column&)>& cell) const
    {
        std::printf("%-8s", name.c_str());
        for (const Column& column : kColumns)
            std::printf("%12s", cell(column).c_str());
        std::printf("\n");
    }

    void line(const std::string& name, double value, int decimals, double limit, const char* unit)
    {
        std::printf("%8s%-3s at most %3g %-3s %s\n", judged(value, decimals, limit).c_str(), unit, limit, unit,
                    name.c_str());
    }

    /// The figure as text, marked if it is over its limit.
    std::string judged(Figure value, int decimals, Figure limit = {})
    {
        // The value is compared before it is rounded, so 1.004 against a limit of 1 prints as
        // 1.00! and counts as a miss.
        const bool missed = value && limit && *value > *limit;
        misses_ += missed;
        // The space in place of the mark keeps a column's digits in line. A figure that was not
        // measured leaves its cell blank.
        return value ? engine::format("%.*f%c", decimals, *value, missed ? '!' : ' ') : "";
    }

    int getMisses() const { return misses_; }

private:
    int misses_ = 0;
};

} // namespace

bool printReport(const std::vector<Screen>& screens, const Totals& totals, bool rasterised)
{
    const auto limitOf = [rasterised](const Column& column) {
        // The outer optional tells whether a column has a limit of its own here: the worst frame
        // goes from 17 to 8 ms, while the draw calls keep their 50.
        return rasterised ? column.limit : column.limitWithoutRasteriser.value_or(column.limit);
    };
    Printer printer;
    printer.row("screen", [](const Column& column) { return std::string(column.title) + ' '; });
    printer.row("", [](const Column& column) { return std::string(column.unit) + ' '; });
    // Judged without a limit, so that the limits are formatted like the figures but cannot count
    // as misses.
    printer.row("at most", [&](const Column& column) { return printer.judged(limitOf(column), column.decimals); });
    for (const Screen& screen : screens) {
        printer.row(screen.name, [&](const Column& column) {
            return printer.judged(column.measure(screen), column.decimals, limitOf(column));
        });
    }

    const double first = static_cast<double>(totals.memoryAfterFirstJourney) / kMebibyte;
    const double third = static_cast<double>(totals.memoryAfterThirdJourney) / kMebibyte;
    std::printf("\n");
    printer.line("launch to first frame", totals.launchSeconds, 2, 0.5, "s");
    // From 200 to 203 MiB is a growth of 1.5 %; memory that shrank gives a negative figure, which
    // passes.
    printer.line(
        engine::format("growth of memory from the first journey (%.1f MiB) to the third (%.1f MiB)", first, third),
        100 * (third / first - 1), 2, 2, "%");
    printer.line("pictures decoded in the first journey and never drawn",
                 static_cast<double>(totals.undrawnBytes) / kMebibyte, 1, 16, "MiB");
    printer.line("baked resources", static_cast<double>(totals.resourceBytes) / kMegabyte, 1, 80, "MB");

    if (printer.getMisses() > 0)
        std::printf("\nFigures over their limit, marked with !: %d\n", printer.getMisses());
    else
        std::printf("\nEvery figure is within its limit.\n");
    return printer.getMisses() == 0;
}
