#pragma once

#include "armature/Armature.h"
#include "picture/Fonts.h"
#include "picture/Pictures.h"
#include "source/Sources.h"

namespace baker {

/// What some sources ask to have baked.
struct Catalog {
    std::vector<Picture> pictures;
    std::vector<const Element*> sheets;
    std::vector<Armature> armatures;
    std::vector<Font> fonts;
};

/// Reads one source. Whatever is wrong is left out and reported to the bakery.
Catalog readCatalog(const Source& source, const Sources& sources, Bakery& bakery);

/// Reads all sources in the same way.
Catalog readCatalog(const Sources& sources, Bakery& bakery);

} // namespace baker
