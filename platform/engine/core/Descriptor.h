#pragma once

#include <cerrno>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace engine {

/// A file descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int value = -1) : value_(value) {}
    Descriptor(Descriptor&& other) noexcept : value_(std::exchange(other.value_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor()
    {
        if (value_ >= 0)
            ::close(value_);
    }

    int get() const { return value_; }
    explicit operator bool() const { return value_ >= 0; }

    /// All of the bytes, however many calls that takes. False on a failure, which `errno` tells.
    bool writeAll(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            const ssize_t count = ::write(value_, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR)
                return false;
            bytes.remove_prefix(count < 0 ? 0 : static_cast<std::size_t>(count));
        }
        return true;
    }

private:
    int value_;
};

} // namespace engine
