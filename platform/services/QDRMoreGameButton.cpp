/*
 * Gives the button a fixed size and hides it on construction.
 */
#include "services/QDRMoreGameButton.h"

namespace {
constexpr engine::Size kSize{116, 116};
}

QDRMoreGameButton::QDRMoreGameButton()
{
    setContentSize(kSize);
    setVisible(false);
}
