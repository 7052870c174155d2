/*
 * Fits wrapped text into a box and draws it as one texture. A change of text, style or box lays
 * the lines out again at once and drops the texture, which the next draw makes anew. Layout starts
 * from the style's size each time, so text that was shrunk grows back when there is room.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestSize = 6;
/// How far a letter may reach out of its line, as a share of its size.
constexpr float kOverhang = 0.25f;

} // namespace

Label* Label::create(const std::string& text, const TextStyle& style, Size box)
{
    return engine::create<Label>(text, style, box);
}

bool Label::init(const std::string& text, const TextStyle& style, Size box)
{
    text_ = text;
    box_ = box;
    // Text and box are stored first because setting the style lays them out.
    return setStyle(style);
}

void Label::setText(const std::string& text)
{
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

bool Label::setStyle(const TextStyle& style)
{
    // Looked up before anything changes, so a failure leaves the label with its old font and
    // style.
    Font* font = Font::get(style.font);
    if (!font)
        return false;
    font_ = font;
    style_ = style;
    layOut();
    return true;
}

void Label::setBox(Size box)
{
    box_ = box;
    layOut();
}

void Label::layOut()
{
    if (!font_)
        return;
    // A limit of 0 or less means no limit on that side.
    const auto tooLong = [](float length, float limit) { return limit > 0 && length > limit; };
    breakLines(style_.size);
    // Each round wraps again at 95 percent of the last size, as in 20, 19, 18.05, because smaller
    // letters may need fewer lines. It ends when the text fits or the size is no longer above the
    // smallest, so the text may still be larger than the box.
    while (fittedSize_ > kSmallestSize &&
           (tooLong(textSize_.width, box_.width) || tooLong(textSize_.height, box_.height)))
        breakLines(fittedSize_ * kShrinkStep);

    setContentSize({box_.width > 0 ? box_.width : textSize_.width, box_.height > 0 ? box_.height : textSize_.height});
    texture_ = nullptr;
}

void Label::breakLines(float size)
{
    fittedSize_ = size;
    lines_ = font_->wrap(text_, size, box_.width);
    textSize_ = {0, size * Font::kLineSpacing * static_cast<float>(lines_.size())};
    for (const std::string& line : lines_)
        textSize_.width = std::max(textSize_.width, font_->measure(line, size));
}

void Label::draw(Renderer& renderer, const Transform& toWorld, Color tint)
{
    if (textSize_.width <= 0)
        return;
    // Rounded up so that small changes of scale share a texture: 2.1 and 2.9 both ask for 3. A
    // denser texture is kept when less is needed.
    const float density = std::max(kPictureDensity, std::ceil(renderer.getDensity()));
    if (!texture_ || texture_->getDensity() < density) {
        TextStyle fitted = style_;
        fitted.size = fittedSize_;
        const float margin = fittedSize_ * kOverhang + style_.outline;
        // Text changes often and is never opaque, and is drawn whole: its coverage is not worth working out.
        texture_ = Texture::create(
            Texture::Pixels::ofPremultiplied(font_->draw(lines_, fitted, textSize_.width, margin, density), Coverage()),
            density);
    }

    const Vec2 alignment{fractionOf(style_.align), 1 - fractionOf(style_.verticalAlign)};
    // Lines up the same relative point of box and text, then steps to the text's centre: 60 wide
    // in 100 at a fraction of 1 gives 100 - 60 + 30 = 70, so it spans 40 to 100. The margin is
    // equal all round, so the texture shares that centre.
    const Vec2 middle = getContentSize().at(alignment) - textSize_.at(alignment) + textSize_.center();
    renderer.drawTexture(*texture_.get(), {{}, {1, 1}}, Rect::around(middle, texture_->getSize()), toWorld, tint);
}

} // namespace engine
