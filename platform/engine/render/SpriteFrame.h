#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// Where a picture lies in a sheet, in pixels from the top left.
struct FrameRegion {
    /// The trimmed picture's box in the sheet.
    int x = 0;
    int y = 0;
    PixelSize trimmed;
    /// Where that box lies in the whole picture.
    int left = 0;
    int top = 0;
    PixelSize whole;
};

/// One picture within a texture. A frame alone does not keep the texture's pixels in memory; a sprite does.
class SpriteFrame : public Object {
public:
    SpriteFrame(Texture* texture, const FrameRegion& region, float density);
    ~SpriteFrame() override;

    /// The whole of a texture; null for null.
    static SpriteFrame* create(Texture* texture);
    /// The whole of a picture file; null when it cannot be loaded.
    static SpriteFrame* create(const std::string& file);

    Texture* getTexture() const { return texture_; }
    /// The name in its sheet, or the file of a loose picture.
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The untrimmed size, in points.
    Size getSize() const { return size_; }
    /// The part that was not trimmed away, in points from the picture's lower left.
    const Rect& getBox() const { return box_; }
    /// Where that part lies in the texture, as fractions of its size from the lower left.
    const Rect& getTextureBox() const { return textureBox_; }

private:
    Ref<Texture> texture_;
    Size size_;
    Rect box_;
    Rect textureBox_;
    std::string name_;
};

} // namespace engine
