#pragma once

#include "engine/core/Service.h"
#include "services/QDRInternalLibManager.h"

/// Opens the screen behind the more-games button.
class QDRMoreGameManager {
public:
    static QDRMoreGameManager* getInstance() { return &engine::service<QDRMoreGameManager>(); }

    /// With no list of games to show, this is the store's page of them.
    void show() { QDRInternalLibManager::getInstance()->showMoreGames(); }
};
