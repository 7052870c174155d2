/*
 * Logs which page was asked for and shows the same notice for either.
 */
#include "services/QDRInternalLibManager.h"

#include "engine/core/Log.h"
#include "services/NoStoreNotice.h"

QDRInternalLibManager* QDRInternalLibManager::getInstance()
{
    return &engine::service<QDRInternalLibManager>();
}

void QDRInternalLibManager::rateUs()
{
    // Without a running scene this log line is the only effect.
    engine::logInfo("store: rate us");
    NoStoreNotice::show();
}

void QDRInternalLibManager::showMoreGames()
{
    engine::logInfo("store: more games");
    NoStoreNotice::show();
}
