// What the fuzzers do with each input.
#pragma once

#include <string_view>

#include "files/file_io.h"

/// Loads the bytes as a file, then evaluates and saves whatever got into the scene. Aborts if a number isn't
/// finite, or if the scene doesn't come back from its own file.
void Exercise(std::string_view bytes, FileType type);
