/*
 * Forwards the game's static calls to the single JNI bridge object.
 */
#include "CrossApi.h"

#include "CrossApiJNI.h"

void CrossApi::showPrivacyPage()
{
    CrossApiJNI::getInstance()->showPrivacyPage();
}

int CrossApi::getPlatformCode()
{
    return CrossApiJNI::getInstance()->getPlatformCode();
}
