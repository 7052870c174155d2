/*
 * Puts one of two label kinds behind a single widget: init picks the kind by the font's ending,
 * and later calls go to whichever reference is set. Both init and setString finish in arrange,
 * which sizes the widget from the letters and then places the letters within that size.
 */
#include "engine/ui/Text.h"

#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"

namespace engine {

namespace {

Vec2 anchorFor(TextAlign align)
{
    if (align == TextAlign::Center)
        return anchor::kCenter;
    return align == TextAlign::Left ? anchor::kLeft : anchor::kRight;
}

} // namespace

Text* Text::create(const std::string& string, const TextStyle& style, Size box)
{
    return engine::create<Text>(string, style, box);
}

bool Text::init(const std::string& string, const TextStyle& style, Size box)
{
    if (style.font.ends_with(".fnt")) {
        bitmapLabel_ = BitmapLabel::create(string, style.font);
        if (!bitmapLabel_)
            return false;
        bitmapLabel_->setColor(style.color);
        addChild(bitmapLabel_);
    } else {
        label_ = Label::create(string, style, box);
        if (!label_)
            return false;
        addChild(label_);
    }
    box_ = box;
    align_ = style.align;
    arrange();
    return true;
}

const std::string& Text::getString() const
{
    return label_ ? label_->getText() : bitmapLabel_->getText();
}

void Text::setString(const std::string& string)
{
    if (label_)
        label_->setText(string);
    else
        bitmapLabel_->setText(string);
    arrange();
}

void Text::arrange()
{
    Node* letters = label_ ? static_cast<Node*>(label_.get()) : bitmapLabel_.get();
    const Size natural = letters->getContentSize();
    // Each side is decided by itself: a box of 300 by 0 around letters of 120 by 40 gives 300 by
    // 40.
    setContentSize({box_.width > 0 ? box_.width : natural.width, box_.height > 0 ? box_.height : natural.height});
    letters->setAnchor(anchorFor(align_));
    letters->setPosition(getContentSize().at(letters->getAnchor()));
    // Bitmap letters 200 wide in a box 100 wide get scale 0.5. A shorter text later goes back to
    // 1, since the scale is set afresh each time.
    if (bitmapLabel_)
        letters->setScale(natural.width > getContentSize().width ? getContentSize().width / natural.width : 1);
}

} // namespace engine
