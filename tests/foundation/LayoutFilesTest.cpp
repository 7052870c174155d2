/*
 * Loads every layout found in the UI folder and names those that fail.
 */
#include "engine/core/Files.h"
#include "engine/ui/Layout.h"
#include "support/Harness.h"

#include <filesystem>

using namespace engine;

namespace {

TEST(LayoutFilesTest, EveryLayoutLoadsWithoutHelpFromAnotherScreen)
{
    std::vector<std::string> layouts;
    {
        const Harness harness;
        for (const auto& entry : std::filesystem::directory_iterator(files::resolve("UI"))) {
            if (entry.path().extension() == ".ExportJson")
                layouts.push_back("UI/" + entry.path().filename().string());
        }
    }
    ASSERT_FALSE(layouts.empty());
    for (const std::string& layout : layouts) {
        // A new harness for each layout, so that none succeeds only because an earlier one had
        // already loaded something it needs.
        const Harness freshCaches;
        EXPECT_TRUE(loadLayout(layout)) << layout;
    }
}

} // namespace
