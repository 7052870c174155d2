/*
 * Draws random numbers, formats dates and lists folders, without any state of its own. The draws
 * share the engine's generator, so each one advances the sequence for the others.
 */
#include "libs/vrk_extends/KWUtility.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <strings.h>

using namespace engine;

namespace namespaceKW {
namespace {

namespace fs = std::filesystem;

bool endsWithInAnyCase(const std::string& name, const std::string& ending)
{
    // The length test comes first, or the subtraction would wrap for a short name. For "A.PNG" and
    // ".png", 5 - 4 = 1 leaves ".PNG" to compare.
    return name.size() >= ending.size() && ::strcasecmp(&name[name.size() - ending.size()], ending.c_str()) == 0;
}

} // namespace

int KWUtility::getRandNum(int n)
{
    return getRandNum(0, n);
}

int KWUtility::getRandNum(int a, int b)
{
    // The distribution needs an upper end no lower than `a`: 5 and 2 become 5 and 5, which gives
    // 5.
    return std::uniform_int_distribution(a, std::max(a, b))(Random::get().generator());
}

double KWUtility::getRandNum(double a, double b)
{
    if (b <= a)
        return a;
    // Rounding can carry a draw onto the upper end.
    return std::min(std::uniform_real_distribution(a, b)(Random::get().generator()), std::nextafter(b, a));
}

double KWUtility::getNormalDistribution(double mean, double deviation)
{
    // Scaling a standard draw also allows a deviation of 0, which gives the mean.
    return mean + deviation * std::normal_distribution()(Random::get().generator());
}

long KWUtility::getCurrentTimeSeconds()
{
    return Clock::get().now();
}

std::string KWUtility::getYMD(long seconds)
{
    const std::time_t moment = seconds;
    std::tm date{};
    ::tzset();
    // `localtime_r` need not read the time zone itself, hence the `tzset` before it.
    if (!::localtime_r(&moment, &date))
        return {};
    char text[32];
    return {text, std::strftime(text, sizeof text, "%m/%d/%Y", &date)};
}

void KWUtility::getFiles(const std::string& folder, const std::string& extension, std::vector<std::string>& list)
{
    std::error_code error;
    // A failed step ends the loop and leaves its error for the test below; names found so far stay
    // in the list.
    for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator(); entry.increment(error)) {
        std::error_code vanished;
        std::string name = entry->path().filename();
        // Links are not followed, so a link to a file is left out.
        if (fs::is_regular_file(entry->symlink_status(vanished)) && endsWithInAnyCase(name, extension))
            list.push_back(std::move(name));
    }
    if (error)
        logError("Can't open %s", folder.c_str());
}

} // namespace namespaceKW
