#include "engine/render/Screenshot.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/View.h"

namespace engine {

Image takeScreenshot()
{
    RenderTexture* canvas = RenderTexture::create(View::get().getFrameSize(), 1);
    return canvas && canvas->drawScene() ? canvas->read() : Image();
}

} // namespace engine
