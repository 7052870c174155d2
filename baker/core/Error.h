#pragma once

#include <stdexcept>
#include <string>

namespace baker {

/// A fault in a source. Any other exception from a job is reported against the job's source.
class Error : public std::runtime_error {
public:
    /// `source` is a file, with ":line" where it is known.
    Error(const std::string& source, const std::string& reason) : std::runtime_error(source + ": " + reason) {}
};

} // namespace baker
