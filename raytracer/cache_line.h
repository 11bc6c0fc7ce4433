// The alignment that keeps two workers out of each other's way.
#pragma once

#include <cstddef>

/// Whatever a worker writes with every ray is aligned to this many bytes. Sharing a cache line with the
/// other worker's data would send that line back and forth between their cores.
constexpr std::size_t CacheLine = 64;
