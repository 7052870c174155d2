#include "Levels/Level6/Level6.h"

#include "AudioHelper.h"
#include "FrontEnd/AlbumScene.h"
#include "FrontEnd/MapScene.h"
#include "SavedGame.h"
#include "ZOrder.h"
#include "engine/actions/Actions.h"
#include "engine/core/BackgroundLoader.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "layers/VisibleRect.h"
#include "libs/vrk_extends/KWUtility.h"

using namespace engine;
using namespaceKW::KWUtility;

namespace {

constexpr int kLevel = 6;
constexpr auto kShutterSound = "Sounds/Public/camera-snap1.mp3";
constexpr auto kTitle = "Devov Udedozu";
/// The album reads the day and the title from the name.
constexpr auto kPhotoName = "%ld_%s.jpg";
constexpr float kPixelsPerPoint = 1;

constexpr auto kCardLayout = "UI/photoscreenshot.ExportJson";
constexpr float kCardStartScale = 1.1f;
constexpr float kCardEndScale = 0.1f;
constexpr float kCardLandSeconds = 0.2f;
constexpr float kCardRestSeconds = 2;
constexpr float kCardFlySeconds = 1;
constexpr float kCardSpin = 360;
constexpr float kGuideSeconds = 5;
constexpr float kFadeSeconds = 0.5f;

/// Lands, rests, and spins away to where the map keeps the album.
Action cardFlight()
{
    const Vec2 corner{VisibleRect::visibleSize().width, 0};
    return sequence(scaleTo(kCardLandSeconds, 1.f), delay(kCardRestSeconds),
                    together(scaleTo(kCardFlySeconds, kCardEndScale), rotateBy(kCardFlySeconds, kCardSpin),
                             moveTo(kCardFlySeconds, corner)));
}

} // namespace

void Level6::loadCardPictures()
{
    cardPictures = TextureCache::get().loadDuring([] { loadLayout(kCardLayout); });
    AudioHelper::getInstance()->preloadSound(kShutterSound);
}

void Level6::takePhoto()
{
    playSound(kShutterSound);
    tableSprite->setVisible(false);
    uiRoot->setVisible(false);
    // So that the photo never catches her in a blink or a hop.
    model->play(kPose);

    const long now = KWUtility::getCurrentTimeSeconds();
    const std::string path = files::writableFolder() + format(kPhotoName, now, kTitle);
    photoDate = KWUtility::getYMD(now);
    RenderTexture* film = RenderTexture::create(VisibleRect::visibleSize(), kPixelsPerPoint);
    if (!film)
        return showPhoto(nullptr);
    film->draw(getBgLayer());
    film->draw(getContentLayer());
    auto shot = std::make_shared<Image>(film->readPremultiplied());

    // Until the file is written and read back, the card shows the very film that went into it. Encoding and decoding
    // take longer than a frame, and are done on another thread; a quit that comes first still writes it.
    auto written = std::make_shared<std::optional<Texture::Pixels>>();
    BackgroundLoader::get().submitLasting(
        [shot, path, written] {
            RenderTexture::straighten(*shot);
            if (auto file = shot->save(path) ? Image::load(path) : std::nullopt)
                written->emplace(std::move(*file));
        },
        [this, path, written, watched = Weak<Object>(this)] {
            if (!watched.get() || !photoPicture)
                return;
            if (*written) {
                TextureCache::get().add(path, std::move(**written));
                photoPicture->setPicture(path);
            } else {
                photoPicture->setVisible(false);
            }
        });
    showPhoto(film);
}

void Level6::showPhoto(Texture* photo)
{
    Widget* layout = loadLayout(kCardLayout);
    Widget* card = layout ? layout->find<Widget>("box") : nullptr;
    // Every button is hidden by now, so the level must end even without a card.
    if (!card)
        return finishPhoto();
    addToUILayer(layout, zorder::kPopup);

    if (auto* picture = card->find<ImageView>("pic")) {
        AlbumScene::narrowToWindow(picture);
        if (photo)
            picture->showTexture(photo);
        photoPicture = picture;
    }
    if (auto* name = card->find<Text>("text_name"))
        name->setString(kTitle);
    if (auto* day = card->find<Text>("text_day"))
        day->setString(photoDate);

    card->setScale(kCardStartScale);
    card->run(sequence(cardFlight(), hide(), call([this] { finishPhoto(); })));
}

void Level6::finishPhoto()
{
    SavedGame::recordFinishedLevel(kLevel);
    showFinishGuide(kGuideSeconds, returnToMap);
}

void Level6::returnToMap()
{
    Director::get().replaceScene(Scene::holding(MapScene::backFromLevel6(ADS_TYPE_INTERSTITIAL)), kFadeSeconds);
}
