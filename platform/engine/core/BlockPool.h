#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace engine {

/// Hands out blocks of one size from runs of memory that it keeps, so that objects made one after another lie side by
/// side and a walk over them reads memory in order, with no gaps between them. A block that is given back is handed
/// out again first. Main thread only, like the objects that use it.
///
/// Under the address sanitizer every block comes from the global allocator, which can then tell a freed one.
template <std::size_t kSize, std::size_t kAlignment>
class BlockPool {
public:
    static_assert(kSize % kAlignment == 0 && kSize >= sizeof(void*));

    static void* take()
    {
#ifdef __SANITIZE_ADDRESS__
        return ::operator new (kSize, std::align_val_t{kAlignment});
#else
        Pool& pool = get();
        if (!pool.free) {
            pool.runs.push_back(static_cast<std::byte*>(::operator new (kRunSize, std::align_val_t{kAlignment})));
            for (std::size_t block = kRunSize / kSize; block-- > 0;)
                give(pool.runs.back() + block * kSize);
        }
        return std::exchange(pool.free, pool.free->next);
#endif
    }

    static void give(void* block)
    {
#ifdef __SANITIZE_ADDRESS__
        ::operator delete (block, std::align_val_t{kAlignment});
#else
        Pool& pool = get();
        pool.free = ::new (block) Free{pool.free};
#endif
    }

private:
    static constexpr std::size_t kRunSize = 256 * kSize;

    struct Free {
        Free* next;
    };
    struct Pool {
        Free* free = nullptr;
        /// Kept, so that the blocks are reachable to the end.
        std::vector<std::byte*> runs;
    };

    /// Never destroyed, since objects may be given back while statics are.
    static Pool& get()
    {
        static Pool* const pool = new Pool;
        return *pool;
    }
};

} // namespace engine
