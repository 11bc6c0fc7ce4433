// Other people's readers and writers as judges of our files: ezdxf for DXF, and openNURBS (the npm package
// rhino3dm) for 3DM. Each function throws if the peer is missing or rejects the file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/math/point3d.h"
#include "core/math/rgb.h"

struct PeerMesh {
    std::string Block;
    std::vector<Point3d> Vertices;          ///< In the world.
    std::vector<std::array<int, 4>> Faces;  ///< Vertices count from 0.
};

/// In the order of the inserts.
std::vector<PeerMesh> PeerReadDxf(const std::string& path);

struct PeerMaterial {
    std::string Name;
    Rgb Diffuse, Specular;

    bool operator==(const PeerMaterial&) const = default;
};

struct PeerDirection {
    int Order, Count;
    bool Periodic;
};

/// A NURBS curve or surface, be it a whole object, a segment of a poly-curve or a face of a B-rep.
struct PeerObject {
    std::string Name;
    int Material;  ///< The position of the material that it is shown in, or -1.
    bool Valid;
    std::vector<PeerDirection> Directions;
    std::vector<Point3d> Grid;  ///< Laid out like a tessellation; a curve runs along u.
};

struct PeerModel {
    int Version;  ///< The number in the file's header.
    std::string Application;
    std::vector<PeerMaterial> Materials;
    std::vector<PeerObject> Objects;
};

/// Evaluates each object at `samples` x `samples` parameters, spread evenly over its domain.
PeerModel PeerRead3dm(const std::string& path, int samples = 40);

/// Writes the sample model of write_3dm.js in a version from 2 to 8: the objects that `names` lists, with
/// blanks between them, or else all, and `material` as the name of the first material.
void PeerWrite3dm(const std::string& path, int version, const std::string& names = "",
                  const std::string& material = "Copper");
