/*
 * Waits briefly in a harness where no game was started, and expects the error to spell the type
 * with its namespace.
 */
#include "support/Harness.h"
#include "libs/vrk_extends/ScrollMap.h"

#include <gmock/gmock.h>

namespace {

TEST(HarnessTest, AWaitInVainNamesWhatItWaitedForAsTheCodeWritesIt)
{
    Harness harness;
    EXPECT_THAT([&] { harness.waitFor<namespaceKW::ScrollMap>({}, 0.1f); },
                testing::ThrowsMessage<std::runtime_error>("waited in vain for a namespaceKW::ScrollMap"));
}

} // namespace
