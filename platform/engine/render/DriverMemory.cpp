#include "engine/render/DriverMemory.h"

#include "engine/core/BackgroundLoader.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

// Under the address sanitizer the allocator is its own, and every block comes from it.
#if !defined(__SANITIZE_ADDRESS__) && __has_include(<dlfcn.h>)
#include <dlfcn.h>
#define ENGINE_HANDS_OUT_DRIVER_MEMORY 1
#endif

namespace engine::driverMemory {
namespace {

/// Smaller blocks are mapped in quickly enough.
constexpr std::size_t kLargeBlock = std::size_t{8} << 20;
/// The driver rounds a texture's rows and its height up a little.
constexpr std::size_t slackFor(std::size_t bytes)
{
    return bytes / 64 + (std::size_t{1} << 20);
}
/// As much as any driver asks its blocks to be aligned.
constexpr std::size_t kAlignment = 4096;

struct Block {
    void* memory;
    std::size_t bytes;
};

// Constant-initialised and never destroyed, as the allocator may be asked for memory before anything else is set up
// and after it is torn down.
constinit std::atomic<bool> driverAsksForLargeBlocks = false;
constinit std::mutex readyLock;

std::vector<Block>& readyBlocks()
{
    static auto* const blocks = new std::vector<Block>;
    return *blocks;
}

using Allocate = int (*)(void**, std::size_t, std::size_t);

Allocate systemAllocator()
{
#ifdef ENGINE_HANDS_OUT_DRIVER_MEMORY
    static const auto allocate = reinterpret_cast<Allocate>(dlsym(RTLD_NEXT, "posix_memalign"));
    return allocate;
#else
    return nullptr;
#endif
}

/// The block made ready for a request of so many bytes, if there is one.
std::optional<Block> takeReady(std::size_t bytes)
{
    const std::scoped_lock locked(readyLock);
    std::vector<Block>& ready = readyBlocks();
    const auto found = std::ranges::find_if(
        ready, [bytes](const Block& block) { return block.bytes >= bytes && block.bytes <= bytes + slackFor(bytes); });
    if (found == ready.end())
        return std::nullopt;
    const Block block = *found;
    ready.erase(found);
    return block;
}

} // namespace

void prepare(std::size_t bytes)
{
    if (bytes < kLargeBlock || !driverAsksForLargeBlocks || !systemAllocator())
        return;
    const std::size_t size = bytes + slackFor(bytes);
    void* memory = nullptr;
    if (systemAllocator()(&memory, kAlignment, size) != 0)
        return;
    std::memset(memory, 0, size);
    const std::scoped_lock locked(readyLock);
    readyBlocks().push_back({memory, size});
}

void forget(std::size_t bytes)
{
    if (const std::optional<Block> block = bytes >= kLargeBlock ? takeReady(bytes) : std::nullopt)
        BackgroundLoader::get().submit([memory = block->memory] { std::free(memory); }, [] {});
}

} // namespace engine::driverMemory

#ifdef ENGINE_HANDS_OUT_DRIVER_MEMORY

using namespace engine::driverMemory;

extern "C" int posix_memalign(void** memory, std::size_t alignment, std::size_t bytes) noexcept
{
    if (bytes >= kLargeBlock && alignment <= kAlignment) {
        driverAsksForLargeBlocks = true;
        if (const std::optional<Block> block = takeReady(bytes)) {
            *memory = block->memory;
            return 0;
        }
    }
    return systemAllocator()(memory, alignment, bytes);
}

#endif
