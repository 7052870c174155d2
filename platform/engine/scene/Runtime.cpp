#include "engine/scene/Runtime.h"

#include "engine/core/BackgroundLoader.h"
#include "engine/core/Files.h"
#include "engine/core/LargeBlocks.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Runtime::Runtime(const Options& options)
{
    keepLargeBlocksApart();
    files::setFolders(options.resourceFolder, options.dataFolder);
    files::keepWritableFolder();
    View::get().setFrameSize(options.frameSize);
    // Made first, so that they outlive the services that lean on them.
    Scheduler::get();
    Director::get();
}

Runtime::~Runtime()
{
    Director::get().clear();
    BackgroundLoader::get().stop();
    Object::drainPool();
    destroyServices();
    files::releaseWritableFolder();
}

} // namespace engine
