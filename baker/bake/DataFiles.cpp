/*
 * Finds the files that are copied unchanged, makes their copy jobs, and lists the pictures that a
 * data file mentions. Names are found without knowing a file's layout: its texts are gathered
 * whatever their role, and those that do not end like a picture file are dropped.
 */
#include "bake/DataFiles.h"

#include "core/Digest.h"
#include "core/Text.h"

#include <nlohmann/json.hpp>
#include <tinyxml2.h>

namespace baker {
namespace {

using Texts = std::vector<std::string>;

// Goes down through arrays and objects to any depth. The keys of an object are passed over; only
// its values count.
void gatherTexts(const nlohmann::json& json, Texts& texts)
{
    if (json.is_string())
        texts.push_back(json);
    else if (json.is_structured())
        for (const nlohmann::json& child : json)
            gatherTexts(child, texts);
}

// Starts from the document, which is neither text nor element, so that its children alone add
// texts.
void gatherTexts(const tinyxml2::XMLNode& node, Texts& texts)
{
    if (node.ToText())
        texts.push_back(trim(node.Value()));
    if (const tinyxml2::XMLElement* element = node.ToElement())
        for (const auto* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next())
            texts.push_back(attribute->Value());
    for (const auto* child = node.FirstChild(); child; child = child->NextSibling())
        gatherTexts(*child, texts);
}

Texts textsOf(const fs::path& file)
{
    const fs::path kind = file.extension();
    Texts texts;
    if (kind == ".json" || kind == ".ExportJson") {
        gatherTexts(nlohmann::json::parse(readFile(file), nullptr, true, /*ignore_comments=*/true), texts);
    } else if (kind == ".xml" || kind == ".plist" || kind == ".tmx" || kind == ".tsx") {
        tinyxml2::XMLDocument xml;
        if (xml.Parse(readFile(file).c_str()) != tinyxml2::XML_SUCCESS)
            throw std::runtime_error(xml.ErrorStr());
        gatherTexts(xml, texts);
    } else if (kind == ".csv") {
        // Quotation marks separate too, so that "a.png",b.png yields a.png and b.png without
        // quotes.
        texts = split(readFile(file), ",;|\"\n");
    }
    return texts;
}

} // namespace

std::vector<DataFile> findDataFiles(const fs::path& assets)
{
    std::vector<DataFile> files;
    for (const fs::path& file : listFiles(assets)) {
        constexpr std::string_view kFolder = "/files/";
        const std::string path = file.generic_string();
        // The first match counts: "ui/files/a/files/b.json" is named "a/files/b.json".
        if (const size_t at = path.find(kFolder); at != path.npos)
            files.push_back({assets / file, path.substr(at + kFolder.size())});
    }
    return files;
}

std::vector<DataFile> typefaces()
{
    return {{CORAL_SENTENCE_TYPEFACE, "fonts/Sentence.ttf"},
            {CORAL_TITLE_TYPEFACE, "fonts/Title.ttf"},
            {CORAL_TITLE_TYPEFACE, "Levels/Level3/fonts/Dimbo.ttf"}};
}

void addCopyJob(const DataFile& file, Bakery& bakery)
{
    // Read now because the content is part of the key. The job keeps this copy, so what it writes
    // is what was hashed, even if the source changes meanwhile.
    const std::string content = readFile(file.source);
    bakery.add({file.source, digest({"copy", file.name.string(), content}),
                [=](const fs::path& folder) { writeFile(outputPath(folder, file.name), content); }});
}

std::vector<std::string> picturesNamedIn(const fs::path& file)
{
    Texts texts = textsOf(file);
    std::erase_if(texts, [](const std::string& text) { return !text.ends_with(".png") && !text.ends_with(".jpg"); });
    // A layout's numbered names are only known, and checked, when it is loaded.
    std::erase_if(texts, [](const std::string& text) { return text.find("${n}") != std::string::npos; });
    return texts;
}

} // namespace baker
