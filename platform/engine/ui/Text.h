#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/Widget.h"

namespace engine {

class BitmapLabel;
class Label;

/// A widget that shows a text in a TTF font or, when the font's name ends in ".fnt", in a bitmap font. It is as large
/// as its text unless it has a box, in which a TTF text wraps and shrinks to fit.
class Text : public Widget {
public:
    /// Null when the font cannot be had, which is logged.
    static Text* create(const std::string& string, const TextStyle& style, Size box = {});
    bool init(const std::string& string, const TextStyle& style, Size box);

    const std::string& getString() const;
    void setString(const std::string& string);

private:
    void arrange();

    // One of the two shows the text.
    Ref<Label> label_;
    Ref<BitmapLabel> bitmapLabel_;
    Size box_;
    TextAlign align_ = TextAlign::Center;
};

} // namespace engine
