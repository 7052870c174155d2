// The key/value store of the volumes, which every get reads anew from the data folder.

#include "Scratch.h"
#include "StoredKeys.h"
#include "libs/vrk_extends/KWUserDefault.h"

using namespaceKW::KWUserDefault;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Scratch scratch;
    static const KWUserDefault* const store = KWUserDefault::getInstance();
    scratch.write("KWUserDefault.xml", data, size);
    store->getFloatForKey(storedKeys::kMusicVolume, 1);
    store->getIntegerForKey(storedKeys::kSoundVolume, 0);
    store->getBoolForKey(storedKeys::kMusicVolume, false);
    store->getStringForKey(storedKeys::kSoundVolume, "");
    return 0;
}
