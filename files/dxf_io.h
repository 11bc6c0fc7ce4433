// Export to ASCII DXF: each object's tessellation as a polyface mesh in a block, placed by an insert.
#pragma once

#include <string>

#include "core/scene/object_manager.h"
#include "files/common/file_result.h"

class DXF_IO {
public:
    static FileResult writeasc(const std::string& path, Object_Manager* scene, MaterialList* materials);
    /// There is no reader: prints the path and fails.
    static FileResult readasc(const std::string& path, Object_Manager* scene, MaterialList* materials);
};
