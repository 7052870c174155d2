#pragma once

#include "LevelFramework/CustomLevelLayer.h"
#include "Levels/Common/ItemPanel.h"
#include "engine/render/Texture.h"

namespace engine {
class ImageView;
}

/// The dress-up, a level of one step and no tools: choose her clothes, shoes and hair, then take a photo, which ends
/// the level. Level6.cpp dresses her, and Level6Photo.cpp takes the photo.
class Level6 : public CustomLevelLayer {
public:
    static Level6* create() { return engine::createWith<Level6>(&Level6::initAsync); }

    int getSceneIndex() const override { return 0; }
    bool isLastScene() const override { return true; }

protected:
    bool showsToolPlate() const override { return false; }
    void loadResourcesAsync() override;
    bool init() override;
    void onEnter() override;
    void uiButtonCallback(engine::Widget* sender, engine::TouchEvent event) override;
    void uiCheckboxCallback(engine::CheckBox* sender, engine::CheckEvent event) override;

private:
    static constexpr auto kPose = "pose";

    bool initModel();
    bool initWidget();

    void openCategory(engine::CheckBox* box);
    /// Fills the panel with the category's items and slides it in.
    void switchCategoryContents(const std::string& category);
    void changeScrollView(const std::string& category);

    void putOn(int item);
    void changeDress();
    void changeTop();
    void changeHair(int item);
    void showOutfitBones();
    void showDelight();

    /// Decodes the card's own pictures and the shutter's sound while she is dressed, since they come in the frame of
    /// the shutter.
    void loadCardPictures();
    void takePhoto();
    /// Without a photo, the card has no picture.
    void showPhoto(engine::Texture* photo);
    void finishPhoto();
    static void returnToMap();

    engine::Armature* model = nullptr;
    engine::Sprite* tableSprite = nullptr;
    engine::Widget* cameraButton = nullptr;
    ItemPanel itemPanel;
    /// What the panel lists, and the name of the bone that its items change.
    std::string currentCategory;
    /// Null while the panel is closed.
    engine::CheckBox* selectedCategoryBox = nullptr;
    /// Otherwise she wears a top and a skirt.
    bool wearingDress = true;
    /// As the card shows it.
    std::string photoDate;
    /// The card's own pictures, decoded while she is dressed.
    std::vector<engine::Ref<engine::Texture>> cardPictures;
    engine::ImageView* photoPicture = nullptr;
    bool cameraHintPending = true;
};
