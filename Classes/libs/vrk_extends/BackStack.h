#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace namespaceKW {

class CoverLayer;

/// The open covers, in the order they were made. It does not keep them alive, and forgets one that is destroyed.
class BackStack {
public:
    static BackStack* getInstance();

    /// Puts the cover on top, unless it is there already.
    void pushBackLayer(CoverLayer* cover);
    /// Takes the top cover off and returns it; null when there is none.
    CoverLayer* popBackLayer();
    /// Null when there is none.
    CoverLayer* getTopBackLayer();

private:
    std::vector<engine::Weak<CoverLayer>> covers;
};

} // namespace namespaceKW
