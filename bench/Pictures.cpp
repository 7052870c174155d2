// Decodes the largest baked pictures one at a time, as a frame that cannot wait for the loader has one decoded, and
// prints the median time on the clock that each took: the longest that a screen can wait for a picture.

#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "support/Harness.h"
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <regex>
#include <set>
#include <thread>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kPictures = 8;
constexpr int kRounds = 9;

/// Every baked PNG by the name that the game loads it by, which a picture in bands shares with its bands.
std::set<std::string> pictureNames(const fs::path& resources)
{
    const std::regex band(R"((.*)-band\d+\.png)");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
        const std::string name = entry.path().lexically_relative(resources).string();
        if (name.ends_with(".png"))
            names.insert(std::regex_replace(name, band, "$1.png"));
    }
    return names;
}

std::vector<std::pair<double, std::string>> largest(const std::set<std::string>& names)
{
    std::vector<std::pair<double, std::string>> sized;
    for (const std::string& name : names) {
        if (const auto size = Image::measure(name))
            sized.emplace_back(static_cast<double>(size->width) * size->height, name);
    }
    std::ranges::sort(sized, std::greater());
    sized.resize(std::min<std::size_t>(sized.size(), kPictures));
    return sized;
}

double medianMilliseconds(const std::string& name)
{
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        if (!Image::load(name))
            throw std::runtime_error(name + " cannot be decoded");
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[kRounds / 2];
}

} // namespace

int main()
{
    try {
        const std::string resources = Harness::programFolder() + "Resources";
        const TemporaryFolder data;
        files::setFolders(resources, data.path());
        double load = 0;
        getloadavg(&load, 1);
        std::printf("The largest baked pictures, each decoded %d times by itself, with %u cores and a load of %.1f at "
                    "the start\n\n  median   pixels\n",
                    kRounds, std::thread::hardware_concurrency(), load);
        for (const auto& [pixels, name] : largest(pictureNames(resources)))
            std::printf("%5.1f ms %6.1f M  %s\n", medianMilliseconds(name), pixels / 1e6, name.c_str());
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "The pictures failed: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
