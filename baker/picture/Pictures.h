#pragma once

#include "core/Bakery.h"
#include "picture/Drawing.h"

namespace baker {

/// A <picture>: a drawing and the names it is baked to.
struct Picture {
    Drawing drawing;
    std::vector<std::string> files;
    std::vector<std::string> frames;
    std::vector<std::string> sheets;
};

/// Reads a <picture>.
Picture readPicture(const Element& element, const Sources& sources);

/// Adds the jobs that make the loose files and the sheets of all pictures. `sheets` are all the <sheet> elements.
void addPictureJobs(const std::vector<Picture>& pictures, const std::vector<const Element*>& sheets, Bakery& bakery);

} // namespace baker
