#pragma once

#include <cstddef>

/// A software driver keeps the pixels of each texture in a block of memory that it asks the allocator for, and clears
/// it as it makes the texture. A fresh block's pages are mapped in one by one as they are first written, about 0.4 ms
/// a megabyte here: 20 ms for a sheet of 54 MiB, on the game's thread and within one frame. So once the driver has
/// been seen to ask for such blocks, a picture that is decoded in the background has a block of its size made ready
/// beside it, its pages written, and the driver's next request of that size is given it.
namespace engine::driverMemory {

/// On any thread: makes a block ready for a texture of so many bytes, if the driver is one that takes it.
void prepare(std::size_t bytes);
/// Frees, on another thread, a block made ready for so many bytes that the driver did not take.
void forget(std::size_t bytes);

} // namespace engine::driverMemory
