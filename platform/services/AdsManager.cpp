/*
 * Keeps a slot for each kind with a request count and two independent flags; an advertisement
 * shows while it is up and not hidden.
 */
#include "services/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"

using namespace engine;

AdsManager* AdsManager::getInstance()
{
    return &service<AdsManager>();
}

bool AdsManager::showAds(ADS_TYPE type)
{
    Slot& slot = slots_.at(type);
    logInfo("ads: show %s", slot.name);
    ++slot.requests;
    // The hidden flag is left alone, so a hidden banner that is requested again stays hidden until
    // it is uncovered.
    slot.up = type == ADS_TYPE_BANNER;
    return slot.up;
}

void AdsManager::removeAds(ADS_TYPE type)
{
    Slot& slot = slots_.at(type);
    logInfo("ads: remove %s", slot.name);
    slot.up = false;
}

void AdsManager::setVisiable(ADS_TYPE type, bool visible)
{
    Slot& slot = slots_.at(type);
    logInfo("ads: %s %s", visible ? "uncover" : "hide", slot.name);
    slot.hidden = !visible;
}

bool AdsManager::isShowing(ADS_TYPE type) const
{
    const Slot& slot = slots_.at(type);
    return slot.up && !slot.hidden;
}
