// The settings that the game keeps between runs, as a launch reads them from the data folder.

#include "Scratch.h"
#include "StoredKeys.h"
#include "engine/storage/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Scratch scratch;
    scratch.write("settings.json", data, size);
    {
        const engine::Settings settings;
        settings.getString(storedKeys::kProgress);
    }
    scratch.clear();
    return 0;
}
