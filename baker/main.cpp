/*
 * The command line: bakes the assets when there are no arguments, or draws a contact sheet of what
 * `show` is given and prints its path. Both run inside `attempt`, so what they throw joins the
 * errors that the bakery gathered, and these are printed at the end and decide the exit status.
 */
#include "bake/Bake.h"
#include "show/Show.h"

#include <algorithm>
#include <iostream>

namespace {

using namespace baker;

constexpr const char* kUsage = R"(coral-baker                                    bakes the assets
coral-baker show SOURCE.svg [NAME...]          shows its pictures, armatures or ids
coral-baker show SOURCE.svg ARMATURE/MOVEMENT  shows the frames of a movement
coral-baker show SHEET.plist [FRAME...]        shows the frames of a sheet
coral-baker show '#ID'...                      shows ids of the library
Names may hold wildcards. "-o FILE.png" says where to put the contact sheet.
)";

void show(std::vector<std::string> subject, Bakery& bakery)
{
    std::string output = CORAL_CONTACT_SHEET;
    // The distance to the end is 0 without the option and at least 2 when a value follows it.
    if (const auto option = std::ranges::find(subject, "-o"); subject.end() - option >= 2) {
        output = option[1];
        subject.erase(option, option + 2);
    }
    // "show -o a.png" leaves no subject, which ends in the error below.
    const std::vector<Tile> tiles = subject.empty() ? std::vector<Tile>() : tilesFor(subject, CORAL_ASSETS, bakery);
    if (tiles.empty())
        throw std::runtime_error("there is nothing of that name to show");
    contactSheet(tiles).save(output);
    std::cout << output << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    Bakery bakery(CORAL_BAKE_CACHE);
    if (arguments.empty()) {
        bakery.attempt(CORAL_ASSETS, [&] { bake(CORAL_ASSETS, CORAL_RESOURCES, bakery); });
    } else if (arguments.size() > 1 && arguments[0] == "show") {
        bakery.attempt(arguments[1], [&] { show({arguments.begin() + 1, arguments.end()}, bakery); });
    } else {
        std::cerr << kUsage;
        // Wrong usage gives 2, to tell it from 1 for errors in the work.
        return 2;
    }
    for (const std::string& error : bakery.errors())
        std::cerr << "error: " << error << '\n';
    return bakery.errors().empty() ? 0 : 1;
}
