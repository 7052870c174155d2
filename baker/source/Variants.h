#pragma once

#include "source/Element.h"

namespace baker {

class Sources;

/// Fills `root` with a copy of `written` in which every `each`, `if`, `${...}` and <include> has been carried out, and
/// each <font> holds a <glyph> for each of its characters.
void spellOut(const Element& written, Element& root, const Sources& sources);

} // namespace baker
