#pragma once

#include <cstddef>

/// What the whole process has taken with `new`, containers included, and not given back.
std::size_t allocatedBytes();
