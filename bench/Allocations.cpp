/*
 * Replaces the global new and delete to keep one running total of live heap bytes, which
 * allocatedBytes reads.
 */
#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<std::size_t> bytes = 0;

} // namespace

std::size_t allocatedBytes()
{
    return bytes;
}

void* operator new(std::size_t size)
{
    void* block = std::malloc(size);
    if (!block)
        throw std::bad_alloc();
    // Counts the usable size, not the requested one, because delete can ask for it again.
    bytes += malloc_usable_size(block);
    return block;
}

void operator delete(void* block) noexcept
{
    bytes -= malloc_usable_size(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}
