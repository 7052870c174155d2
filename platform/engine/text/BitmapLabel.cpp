/*
 * Reads a font sheet once and sets a line of text from its frames, left to right. The fonts are
 * shared by file name, and each label holds its font because its letters point at frames inside
 * it. Setting the text rebuilds the letters and the content size, and drawing only walks the
 * finished letters.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/core/Log.h"
#include "engine/core/Xml.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sheet.h"
#include "engine/render/TextureCache.h"

namespace engine {

/// A sheet whose frames are named by their characters. Each frame is as high as a line and as wide as its advance.
struct BitmapFont {
    std::string file;
    std::string imageFile;
    float lineHeight = 0;
    FrameMap glyphs;
};

namespace {

struct BitmapFonts {
    // A font that failed to load leaves a null here, so the next label that asks for it tries
    // again.
    std::unordered_map<std::string, std::shared_ptr<const BitmapFont>> byFile;
};

std::shared_ptr<const BitmapFont> readFont(const std::string& file)
{
    tinyxml2::XMLDocument document;
    const auto* root = readXml(file, "font", document);
    auto sheet = root ? Sheet::read(file, *root, "glyph", "char") : std::nullopt;
    if (!sheet)
        return nullptr;

    const int lineHeight = root->IntAttribute("line-height");
    const auto* glyph = root->FirstChildElement("glyph");
    // Regions and glyph elements are paired by position, so this needs one element for each
    // region, in the same order.
    for (auto& [character, region] : sheet->regions) {
        region.whole = {glyph->IntAttribute("advance"), lineHeight};
        glyph = glyph->NextSiblingElement("glyph");
    }
    BitmapFont font{file, sheet->imageFile, static_cast<float>(lineHeight) / sheet->density};
    return sheet->addFramesTo(font.glyphs) ? std::make_shared<BitmapFont>(std::move(font)) : nullptr;
}

/// Takes the bytes of one UTF-8 character off the front of the text.
std::string takeCharacter(std::string_view& text)
{
    std::size_t length = 1;
    // Bytes of the form 10xxxxxx continue a character: "é" is c3 a9, and a9 & c0 is 80, so both
    // are taken. At least one byte goes each time, which lets the caller's loop end.
    while (length < text.size() && (text[length] & 0xc0) == 0x80)
        ++length;
    return std::string(std::exchange(text, text.substr(length)).substr(0, length));
}

} // namespace

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& font)
{
    return engine::create<BitmapLabel>(text, font);
}

bool BitmapLabel::init(const std::string& text, const std::string& font)
{
    auto& known = service<BitmapFonts>().byFile[font];
    if (!known)
        known = readFont(font);
    if (!known)
        return false;
    // The font must be in place before the text is set, since without one the text is stored but
    // gets no letters.
    font_ = known;
    texture_ = TextureCache::get().load(font_->imageFile);
    setText(text);
    return true;
}

void BitmapLabel::setText(const std::string& text)
{
    text_ = text;
    letters_.clear();
    if (!font_)
        return;

    float pen = 0;
    for (std::string_view rest = text_; !rest.empty();) {
        const std::string character = takeCharacter(rest);
        const auto glyph = font_->glyphs.find(character);
        if (glyph == font_->glyphs.end()) {
            logError("%s: has no \"%s\"", font_->file.c_str(), character.c_str());
            // The pen stays where it is, so the next letter closes the gap.
            continue;
        }
        // Each box starts where the last one ended: glyphs 10 and 12 wide stand at 0 and 10, and
        // the label becomes 22 wide.
        letters_.push_back({glyph->second, {{pen, 0}, glyph->second->getSize()}});
        pen = letters_.back().box.maxX();
    }
    setContentSize({pen, font_->lineHeight});
}

void BitmapLabel::draw(Renderer& renderer, const Transform& toWorld, Color tint)
{
    for (const Letter& letter : letters_)
        renderer.drawFrame(*letter.frame, letter.box, toWorld, tint);
}

} // namespace engine
