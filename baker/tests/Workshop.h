#pragma once

#include "bake/Bake.h"
#include "picture/Image.h"

#include <gmock/gmock.h>
#include <tinyxml2.h>

#include <cstdlib>

namespace baker {

constexpr uint32_t kClear = 0;
constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kLime = 0xff00ff00;
constexpr uint32_t kBlue = 0xff0000ff;

/// Assets, resources and a cache in a temporary folder.
class Workshop : public testing::Test {
protected:
    ~Workshop() override { fs::remove_all(folder); }

    void writeSvg(const fs::path& name, const std::string& content)
    {
        writeFile(assets / name, "<svg>" + content + "</svg>");
    }

    /// Bakes, and returns the errors, one to a line.
    std::string tryBake()
    {
        Bakery bakery(cache);
        bake(assets, resources, bakery);
        jobsDone = bakery.jobsDone();
        std::string errors;
        for (const std::string& error : bakery.errors())
            errors += error + '\n';
        return errors;
    }

    Image baked(const fs::path& name) const { return Image::load(resources / name); }

    /// The entry of a baked sheet or font whose attribute has that value. It lasts until the next call.
    const tinyxml2::XMLElement& entry(const fs::path& index, const char* attribute, const std::string& value)
    {
        xml.Parse(readFile(resources / index).c_str());
        for (auto* child = xml.RootElement()->FirstChildElement(); child; child = child->NextSiblingElement())
            if (child->Attribute(attribute, value.c_str()))
                return *child;
        throw std::runtime_error(index.string() + " lacks " + value);
    }

    /// A frame as the game puts it together again.
    Image frame(const fs::path& sheet, const std::string& name)
    {
        const tinyxml2::XMLElement& frame = entry(sheet, "name", name);
        const auto number = [&](const char* attribute) { return frame.IntAttribute(attribute); };
        return baked(sheet.parent_path() / xml.RootElement()->Attribute("image"))
            .crop({number("x"), number("y"), number("w"), number("h")})
            .crop({-number("left"), -number("top"), number("width"), number("height")});
    }

    static std::pair<int, int> sizeOf(const Image& image) { return {image.width(), image.height()}; }

    const fs::path folder = [] {
        std::string name = fs::temp_directory_path() / "coral-baker-XXXXXX";
        return std::string(mkdtemp(name.data()));
    }();
    const fs::path assets = folder / "assets";
    const fs::path resources = folder / "Resources";
    const fs::path cache = folder / "cache";
    tinyxml2::XMLDocument xml;
    int jobsDone = 0;
};

} // namespace baker
