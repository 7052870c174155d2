// Photos reach the album from the player's data folder, where anything at all may lie under a photo's name.

#include "Scratch.h"
#include "engine/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Scratch scratch;
    const std::string file = scratch.write("1000_One.jpg", data, size);
    // The album measures a photo for its layout, and decodes it later; the levels decode their own at once.
    engine::Image::measure(file);
    engine::Image::load(file);
    return 0;
}
