// A colour as red, green and blue bytes.
#pragma once

#include <array>
#include <cstdint>

using Rgb = std::array<std::uint8_t, 3>;

constexpr Rgb Grey(std::uint8_t level) { return {level, level, level}; }
