#include "engine/core/BlockPool.h"

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace engine {

std::byte* takeBlockRun()
{
    auto* run = static_cast<std::byte*>(::operator new (kBlockRunSize, std::align_val_t{kBlockRunSize}));
#ifdef MADV_HUGEPAGE
    // Only a hint: where huge pages are not to be had, the run is made of small ones.
    madvise(run, kBlockRunSize, MADV_HUGEPAGE);
#endif
    return run;
}

} // namespace engine
