#pragma once

#include "picture/Render.h"

namespace baker {

/// The most pixels that a sheet may have each way.
constexpr int kLargestSheet = 4096;

/// Renderings, trimmed and packed on as few pages as will hold them.
class Atlas {
public:
    /// Where one rendering went.
    struct Entry {
        int page = -1;
        /// Its trimmed pixels on the page, and the same within the whole picture.
        Area onPage;
        Area inPicture;
        int width = 0, height = 0;
        Box box;
    };

    /// Packs the results of `renderJob`s; those with one key share their pixels. Fails if one is larger than a page.
    Atlas(const std::vector<Job>& renderJobs, Bakery& bakery);

    const Entry& entry(const Job& renderJob) const { return entries_.at(renderJob.key); }
    const std::vector<Image>& pages() const { return pages_; }

    /// The only page. Fails, naming `file`, if one was not enough.
    const Image& singlePage(const std::string& file) const;

    /// Writes a page as `plist` and the PNG beside it. `frames` gives the names, of which it lists those on the page.
    void writeSheet(int page, const std::map<std::string, Job>& frames, double density, const fs::path& plist) const;

private:
    std::map<std::string, Entry> entries_;
    std::vector<Image> pages_;
};

/// Roughly the seconds that packing the results of `renderJobs` takes.
double packingCost(const std::vector<Job>& renderJobs);

/// ` name="value"` for each pair.
std::string numberAttributes(std::initializer_list<std::pair<const char*, double>> attributes);

/// Writes `image` as the PNG beside `index`, and `index` as an XML element `tag` that names the PNG and holds
/// `content`.
void writeIndexed(const fs::path& index, const Image& image, const std::string& tag, const std::string& attributes,
                  const std::string& content);

} // namespace baker
