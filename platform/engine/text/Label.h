#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Font;

/// UTF-8 text in a TTF font, anchored at its centre. It is as large as its text unless it is given a box.
class Label : public Node {
public:
    Label() { Node::setAnchor(anchor::kCenter); }

    /// Null when the font cannot be had, which is logged.
    static Label* create(const std::string& text, const TextStyle& style, Size box = {});
    bool init(const std::string& text, const TextStyle& style, Size box = {});

    const std::string& getText() const { return text_; }
    void setText(const std::string& text);
    /// False, and nothing changes, when the font cannot be had.
    bool setStyle(const TextStyle& style);
    /// Lines wrap at the box's width. With a height too, the letters shrink until all lines fit. A side of 0 is free.
    void setBox(Size box);

    /// The text as it is wrapped.
    const std::vector<std::string>& getLines() const { return lines_; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;

private:
    void layOut();
    void breakLines(float size);

    Font* font_ = nullptr;
    std::string text_;
    TextStyle style_;
    Size box_;
    std::vector<std::string> lines_;
    float fittedSize_ = 0;
    Size textSize_;
    Ref<Texture> texture_; // Made when the text is first drawn.
};

} // namespace engine
