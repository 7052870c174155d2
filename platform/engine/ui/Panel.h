#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Groups widgets. It is clear and lets touches through unless told otherwise.
class Panel : public Widget {
public:
    static Panel* create() { return make<Panel>(); }

    /// The fill's alpha never reaches the children.
    void setFill(Color fill) { fill_ = fill; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;

private:
    Color fill_{0, 0, 0, 0};
};

} // namespace engine
