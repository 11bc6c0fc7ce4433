// Plexara's own scene file, as laid out in docs/scene-format.md.
#pragma once

#include <cstddef>
#include <string>

#include "core/scene/object_manager.h"
#include "files/common/file_result.h"

class NURBS_IO {
public:
    /// The bytes that a name takes in the file, its terminating zero among them.
    static constexpr std::size_t NameWidth = 64;
    static_assert(MaxNameLength < NameWidth, "a save would cut the names that the scene holds");

    static FileResult write(const std::string& path, Object_Manager* manager, MaterialList* materials);
    /// Adds the file's objects and materials to the scene and replaces its notes. A material whose id is in
    /// use gets another, and the file's objects follow it.
    static FileResult read(const std::string& path, Object_Manager* manager, MaterialList* materials);
};
