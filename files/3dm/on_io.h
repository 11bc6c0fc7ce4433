// Exchanging NURBS geometry and materials with other programs as 3DM files.
#pragma once

#include <map>
#include <string>

#include "core/scene/object_manager.h"
#include "files/3dm/archive.h"

class ON_IO {
public:
    /// For each material index of a file, the id of the material that was made for it.
    using Material = std::map<int, int>;

    /// Saves every object in world coordinates. A scene without objects writes no file, and fails. The note
    /// counts the points of weight 0, whose places the file loses.
    static FileResult write(const std::string& path, Object_Manager* scene, MaterialList* materials);
    /// Adds the file's materials, under new ids, and its untrimmed NURBS curves and surfaces. Fails at the
    /// first damage, keeping the whole records before it, and also if the file holds no such curve or
    /// surface. The note counts the names that were too long for the scene, of which it keeps the start.
    static FileResult read(const std::string& path, Object_Manager* scene, MaterialList* materials);

    /// Each adds one object whose position is the middle of its net, or fails and adds nothing.
    static FileResult CreateCurve(Nurbs3dm curve, Object_Manager* scene, const Attributes3dm& attributes,
                                  const Material& map, NameCuts& cuts);
    static FileResult CreateSurface(const Nurbs3dm& surface, Object_Manager* scene,
                                    const Attributes3dm& attributes, const Material& map, NameCuts& cuts);
};
