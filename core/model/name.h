// How much of a name the scene holds, for objects and materials alike.
#pragma once

#include <cstddef>
#include <string_view>

/// The longest name that the scene holds: as much as a scene file keeps beside the zero that ends it, so that
/// whatever the scene holds, a save keeps whole.
inline constexpr std::size_t MaxNameLength = 63;

/// As much of `name` as the scene holds.
constexpr std::string_view HeldName(std::string_view name) { return name.substr(0, MaxNameLength); }
