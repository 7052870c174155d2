#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// A data folder of the run's own, and a log that keeps quiet, as every input that a reader refuses logs its line.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    /// Writes the input to a file of that name in the folder, and gives its path.
    std::string write(const std::string& name, const std::uint8_t* data, std::size_t size) const;
    /// Empties the folder, in which a reader may have moved a damaged file aside.
    void clear() const;

private:
    std::string folder_;
};
