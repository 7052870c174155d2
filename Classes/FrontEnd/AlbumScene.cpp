#include "FrontEnd/AlbumScene.h"

#include "AudioHelper.h"
#include "Sounds.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "layers/VisibleRect.h"
#include "libs/vrk_extends/KWUtility.h"

#include <cstdlib>

using namespace engine;
using namespaceKW::KWUtility;

namespace {

constexpr auto kLayout = "UI/photoalbum.ExportJson";
constexpr auto kCaptionIndent = "  ";
/// A photo has the window's shape. Its box is narrowed to that shape, plus this.
constexpr float kExtraWidth = 0.2f;

int photoCount()
{
    return static_cast<int>(AlbumScene::s_Photo.size());
}

std::string dayOf(const std::string& photo)
{
    return KWUtility::getYMD(std::strtol(photo.c_str(), nullptr, 10));
}

/// What lies between the first "_" and the last ".", either of which may be missing.
std::string titleOf(const std::string& photo)
{
    const auto underscore = photo.find('_');
    const std::string rest = underscore == std::string::npos ? photo : photo.substr(underscore + 1);
    return rest.substr(0, rest.rfind('.'));
}

} // namespace

void AlbumScene::listPhotos()
{
    s_Photo.clear();
    KWUtility::getFiles(files::writableFolder(), ".jpg", s_Photo);
}

void AlbumScene::narrowToWindow(ImageView* view)
{
    const Size window = VisibleRect::visibleSize();
    view->setScaleX(window.width / window.height + kExtraWidth);
}

Scene* AlbumScene::createScene(bool fromMap)
{
    return Scene::holding(create(fromMap));
}

AlbumScene* AlbumScene::create(bool /*fromMap*/)
{
    return engine::create<AlbumScene>();
}

bool AlbumScene::init()
{
    if (!initWithFile(kLayout))
        return false;
    photoView = find<ImageView>("pic");
    nameText = find<Text>("text_name");
    dayText = find<Text>("text_day");
    pageText = find<Text>("text_page");
    if (!photoView || !nameText || !dayText || !pageText)
        return false;

    narrowToWindow(photoView);
    loadPhoto();
    return true;
}

void AlbumScene::turnPage(int by)
{
    if (s_Photo.empty())
        return;
    photoIndex = (photoIndex + by + photoCount()) % photoCount();
    loadPhoto();
    // An album has no limit, so the photos that were turned over must not pile up.
    TextureCache::get().freeUnused();
}

void AlbumScene::loadPhoto()
{
    pageText->setString(format("%d/%d", photoIndex + 1, photoCount()));
    if (s_Photo.empty())
        return;
    const std::string& photo = s_Photo[photoIndex];
    // A photo that cannot be read leaves its page empty rather than showing the one before under this one's name.
    if (!photoView->setPicture(files::writableFolder() + photo))
        photoView->clearPicture();
    dayText->setString(kCaptionIndent + dayOf(photo));
    nameText->setString(kCaptionIndent + titleOf(photo));
}

void AlbumScene::uiButtonCallback(Widget* sender, TouchEvent event)
{
    if (event == TouchEvent::Began)
        playSound(sounds::kButton);
    if (event != TouchEvent::Ended)
        return;

    const std::string& button = sender->getName();
    if (button == "btn_back")
        Director::get().popScene();
    else if (button == "btn_previous")
        turnPage(-1);
    else if (button == "btn_next")
        turnPage(1);
}
