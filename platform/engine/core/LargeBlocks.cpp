#include "engine/core/LargeBlocks.h"

#include <malloc.h>

namespace engine {

// The system's allocator gives a large block a mapping of its own, but once such a block is freed it raises that line
// to the freed block's size, up to 32 MiB. Pictures are the large blocks here: after the first large one is freed,
// every later one below it comes from the heap of the thread that decodes it or of the driver's, and each heap keeps
// what is freed in it, in pieces that pictures of other sizes cannot all reuse. Over thousands of rounds of the
// mini-games the process grew to several times its size while what it used stayed the same.
void keepLargeBlocksApart()
{
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kBytesOfOwnMapping));
#endif
}

} // namespace engine
