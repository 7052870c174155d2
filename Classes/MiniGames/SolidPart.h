#pragma once

#include "engine/scene/Node.h"

/// The part of a figure that can bump. It leaves out the empty corners of the figure's box, so that what looks like a
/// miss is one.
inline engine::Size solidPart(const engine::Node* figure)
{
    return figure->getContentSize() * 0.65f;
}
