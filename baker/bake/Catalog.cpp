/*
 * Reads what the sources ask to have baked, several sources at a time, and joins the partial
 * catalogs in the order of the sources. A thread writes only to the slot of the source it reads,
 * so the lists need no lock and their order does not depend on which thread ends first.
 */
#include "bake/Catalog.h"

#include "core/Parallel.h"

namespace baker {
namespace {

template <typename Item>
void moveAll(std::vector<Item>& from, std::vector<Item>& to)
{
    std::ranges::move(from, std::back_inserter(to));
}

} // namespace

Catalog readCatalog(const Source& source, const Sources& sources, Bakery& bakery)
{
    Catalog catalog;
    if (source.fault) {
        // Rethrown here, the stored fault is recorded like other errors, and the remaining sources
        // are still read.
        bakery.attempt(source.path, [&] { std::rethrow_exception(source.fault); });
        return catalog;
    }
    const auto readAll = [&](std::string_view name, auto& items, auto read) {
        // One `attempt` per element, so that a bad one does not hide those after it.
        for (const Element* element : source.root.collect(name))
            bakery.attempt(element->place(), [&] { items.push_back(read(*element, sources)); });
    };
    readAll("picture", catalog.pictures, readPicture);
    readAll("armature", catalog.armatures, readArmature);
    readAll("font", catalog.fonts, readFont);
    catalog.sheets = source.root.collect("sheet");
    return catalog;
}

Catalog readCatalog(const Sources& sources, Bakery& bakery)
{
    std::vector<Catalog> parts(sources.all().size());
    inParallel(parts.size(), [&](size_t i) { parts[i] = readCatalog(sources.all()[i], sources, bakery); });
    Catalog whole;
    for (Catalog& part : parts) {
        moveAll(part.pictures, whole.pictures);
        moveAll(part.sheets, whole.sheets);
        moveAll(part.armatures, whole.armatures);
        moveAll(part.fonts, whole.fonts);
    }
    return whole;
}

} // namespace baker
