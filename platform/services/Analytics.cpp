/*
 * Treats a non-empty screen_ as the open session and logs its changes.
 */
#include "services/Analytics.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"

using namespace engine;

Analytics* Analytics::getInstance()
{
    return &service<Analytics>();
}

void Analytics::sendScreenEvent(std::string label)
{
    screen_ = std::move(label);
    logInfo("analytics: screen %s", screen_.c_str());
}

void Analytics::endSession()
{
    // A second call in a row logs nothing.
    if (screen_.empty())
        return;
    screen_.clear();
    logInfo("analytics: session ended");
}
