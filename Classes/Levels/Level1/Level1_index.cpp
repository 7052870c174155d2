/*
 * One list of four armature files serves all the code here: init loads each before it opens
 * "big_vial", the destructor drops each again, and armatureFiles hands out a copy for loading
 * ahead of time.
 */
#include "Levels/Level1/Level1_index.h"

using namespace engine;

namespace {

constexpr auto kArmatureFiles = {
    "Levels/Level1/Medicine/big_vial/big_vial.ExportJson",
    "Levels/Level1/Medicine/vial_1/vial_1.ExportJson",
    "Levels/Level1/Medicine/vial_2/vial_2.ExportJson",
    "Levels/Level1/Medicine/vial_3/vial_3.ExportJson",
};

} // namespace

std::vector<std::string> Level1_index::armatureFiles()
{
    return {kArmatureFiles.begin(), kArmatureFiles.end()};
}

Level1_index::~Level1_index()
{
    for (const char* file : kArmatureFiles)
        ArmatureLibrary::get().drop(file);
}

bool Level1_index::init()
{
    for (const char* file : kArmatureFiles)
        ArmatureLibrary::get().load(file);
    return open("big_vial");
}
