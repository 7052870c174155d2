/*
 * Takes over the input's back-key callback on construction and asks the delegates from the last
 * added to the first, stopping at one that returns true.
 */
#include "layers/KeypadDispatchCenter.h"

#include "engine/scene/Input.h"

#include <algorithm>

using namespace engine;

KeypadDispatchCenter::KeypadDispatchCenter()
{
    Input::get().onBackKey = [this](bool) { dispatchBackKey(); };
}

KeypadDispatchCenter* KeypadDispatchCenter::getInstance()
{
    return &service<KeypadDispatchCenter>();
}

void KeypadDispatchCenter::dispatchBackKey()
{
    // A copy, since a delegate may add and remove others.
    for (KeypadDelegate* delegate : std::vector(delegates_.rbegin(), delegates_.rend())) {
        // An earlier delegate may have removed this one, so the pointer is looked up before it is
        // used.
        if (std::ranges::count(delegates_, delegate) > 0 && delegate->onBackKeyDown())
            return;
    }
}
