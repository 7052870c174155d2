#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace engine {

/// The size of a run of blocks, which is that of a huge page.
inline constexpr std::size_t kBlockRunSize = std::size_t{2} << 20;

/// A run of memory for blocks, on a huge page where the system grants one. It is never given back.
std::byte* takeBlockRun();

/// Hands out blocks of one size from runs of memory that it keeps, so that objects made one after another lie side by
/// side and a walk over them reads memory in order, with no gaps between them. A block that is given back is handed
/// out again first. Main thread only, like the objects that use it.
///
/// A run is as large as a huge page, so that a walk over thousands of objects does not wait to translate the address
/// of each small page it reaches; its blocks are handed out from the front, so that only what is used is touched.
/// Both tell at 100,000 sprites: without the rasteriser, sprites from the global allocator took 3.0 times the sprite
/// benchmark's floor, sprites from runs on small pages 2.9 times, and on huge pages 2.4 times.
///
/// Under the address sanitizer every block comes from the global allocator, which can then tell a freed one.
template <std::size_t kSize, std::size_t kAlignment>
class BlockPool {
public:
    static_assert(kSize % kAlignment == 0 && kSize >= sizeof(void*) && kAlignment <= kBlockRunSize);

    static void* take()
    {
#ifdef __SANITIZE_ADDRESS__
        return ::operator new (kSize, std::align_val_t{kAlignment});
#else
        if (pool_.free)
            return std::exchange(pool_.free, pool_.free->next);
        if (pool_.unused == pool_.end) {
            pool_.unused = takeBlockRun();
            pool_.end = pool_.unused + kBlockRunSize / kSize * kSize;
        }
        return std::exchange(pool_.unused, pool_.unused + kSize);
#endif
    }

    static void give(void* block)
    {
#ifdef __SANITIZE_ADDRESS__
        ::operator delete (block, std::align_val_t{kAlignment});
#else
        pool_.free = ::new (block) Free{pool_.free};
#endif
    }

private:
    struct Free {
        Free* next;
    };
    struct Pool {
        Free* free = nullptr;
        /// What is left of the latest run.
        std::byte* unused = nullptr;
        std::byte* end = nullptr;
    };

    /// Set before anything runs and never destroyed, so that objects may be given back while statics are.
    static constinit inline Pool pool_;
};

} // namespace engine
