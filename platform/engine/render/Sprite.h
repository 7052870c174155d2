#pragma once

#include "engine/core/BlockPool.h"
#include "engine/render/Blend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows one picture. It is anchored at its centre and as large as the picture; given another content
/// size, it keeps the picture unscaled in the middle. A scene may hold thousands, so each starts a cache line, what
/// drawing reads of it fits in three, and plain sprites lie side by side in memory.
class alignas(64) Sprite : public Node {
public:
    Sprite() { Node::setAnchor(anchor::kCenter); }

    // Kinds of sprite that add to it are of other sizes, and come from the global allocator.
    static void* operator new(std::size_t size, std::align_val_t alignment)
    {
        return size == sizeof(Sprite) ? BlockPool<sizeof(Sprite), alignof(Sprite)>::take()
                                      : ::operator new(size, alignment);
    }
    static void operator delete(void* sprite, std::size_t size, std::align_val_t alignment)
    {
        if (size == sizeof(Sprite))
            return BlockPool<sizeof(Sprite), alignof(Sprite)>::give(sprite);
        ::operator delete(sprite, alignment);
    }

    /// A sprite without a picture.
    static Sprite* create() { return make<Sprite>(); }
    /// Null when the picture cannot be had, which is logged.
    static Sprite* create(const std::string& file);
    static Sprite* createWithFrame(const std::string& name);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);

    // Each of these takes the new picture's size. On failure the sprite stays as it was.
    bool setTexture(const std::string& file);
    bool setTexture(Texture* texture);
    bool setFrame(const std::string& name);
    bool setFrame(SpriteFrame* frame);

    SpriteFrame* getFrame() const { return frame_; }
    Texture* getTexture() const { return texture_; }
    /// The name of the frame or file that is shown; empty for none.
    std::string getPictureName() const { return frame_ ? frame_->getName() : ""; }

    /// From now on the sprite has this size, and every picture is stretched to fill it.
    void setFixedSize(Size size);

    /// Mirrors the picture, but not the children.
    void setFlippedX(bool flipped)
    {
        flippedX_ = flipped;
        boxDue_ = true;
    }
    void setFlippedY(bool flipped)
    {
        flippedY_ = flipped;
        boxDue_ = true;
    }
    bool isFlippedX() const { return flippedX_; }
    void setBlend(Blend blend) { blend_ = blend; }
    void setContentSize(Size size) override
    {
        Node::setContentSize(size);
        boxDue_ = true;
    }

protected:
    void draw(Renderer& renderer, const Transform& toWorld, Color tint) final;
    void drawSubtree(Renderer& renderer, const Transform& toWorld, Color tint) override;

private:
    void placeBox();

    Ref<SpriteFrame> frame_;
    Ref<Texture> texture_; // Marks the pixels as in use.
    /// Where the picture is drawn in the sprite's own coordinates, and whether that is to be worked out again.
    Rect box_;
    bool boxDue_ = true;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool fixedSize_ = false;
    Blend blend_ = Blend::Normal;
};

/// An action for sprites: shows each of the cached frames for `secondsEach`, and stays on the last.
Action animateFrames(const std::vector<std::string>& names, float secondsEach);

} // namespace engine
