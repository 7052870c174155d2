#pragma once

#include "engine/render/Texture.h"
#include "layers/RZLayer.h"
#include "services/AdsManager.h"

#include <optional>

/// Covers a screen and takes its touches while its resources load. Once all that was queued has arrived, or failed, it
/// runs the close callback and removes itself.
class SplashScreen : public RZLayer {
public:
    /// `layout` is the overlay's look, in which it turns the widget "spinner". With `advertisement`, it also requests
    /// one of that kind. Null when the layout cannot be loaded.
    static SplashScreen* create(const std::string& layout, std::optional<ADS_TYPE> advertisement = {});
    bool initWithLayout(const std::string& layout, std::optional<ADS_TYPE> advertisement);

    /// Queues a sheet (".plist") with the image that it names.
    void loadImageAsync(const std::string& sheet);
    void loadArmatureFileAsync(const std::string& file);
    void setCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }

protected:
    void update(float seconds) override;

private:
    std::function<void()> countLoad();

    void prepareLook();

    engine::Callback<void()> closeCallback_;
    /// The pictures of the look, decoded only once it may be seen: most loads end while the screen is still dark.
    std::vector<engine::Ref<engine::Texture>> lookPictures_;
    int pendingLoads_ = 0;
};
