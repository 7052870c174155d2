#pragma once

#include "libs/vrk_extends/KWWidgetLayer.h"

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// Shows the saved photos one at a time, each with its title and its day. The map pushes it, and it pops itself.
class AlbumScene : public namespaceKW::KWWidgetLayer {
public:
    /// The names of the photos in the data folder, as in "1700000000_Title.jpg". The map lists them.
    static inline std::vector<std::string> s_Photo;
    /// Fills `s_Photo` afresh.
    static void listPhotos();
    /// Narrows the box that shows a photo to about the window's shape, which is the shape of the photos.
    static void narrowToWindow(engine::ImageView* view);

    /// The album is the same wherever it is opened from.
    static engine::Scene* createScene(bool fromMap);
    static AlbumScene* create(bool fromMap);
    bool init() override;

protected:
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;

private:
    void turnPage(int by);
    void loadPhoto();

    engine::ImageView* photoView = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* dayText = nullptr;
    engine::Text* pageText = nullptr;
    int photoIndex = 0;
};
