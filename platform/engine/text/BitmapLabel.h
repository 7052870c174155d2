#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

struct BitmapFont;

/// One line of text whose letters are pictures, anchored at its centre and as large as its text.
class BitmapLabel : public Node {
public:
    BitmapLabel() { Node::setAnchor(anchor::kCenter); }

    /// `font` is a ".fnt" resource. Null when it cannot be had, which is logged.
    static BitmapLabel* create(const std::string& text, const std::string& font);
    bool init(const std::string& text, const std::string& font);

    const std::string& getText() const { return text_; }
    /// A character that the font lacks is logged and left out.
    void setText(const std::string& text);

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) override;

private:
    struct Letter {
        const SpriteFrame* frame;
        Rect box;
    };

    std::shared_ptr<const BitmapFont> font_;
    Ref<Texture> texture_; // Marks the pixels as in use.
    std::string text_;
    std::vector<Letter> letters_;
};

} // namespace engine
