/*
 * Hashes parts with MD5, each after its length, so that the borders count: "ab", "c" is hashed as
 * "2:ab1:c", but "a", "bc" as "1:a2:bc".
 */
#include "core/Digest.h"

#include <glib.h>

#include <memory>

namespace baker {

std::string digest(std::initializer_list<std::string_view> parts)
{
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_MD5), g_checksum_free);
    const auto add = [&](std::string_view bytes) {
        g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(bytes.data()), std::ssize(bytes));
    };
    for (const std::string_view part : parts) {
        add(std::to_string(part.size()) + ":");
        add(part);
    }
    return g_checksum_get_string(sum.get());
}

} // namespace baker
