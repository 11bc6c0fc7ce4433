// Objects and materials as plain records: what readers build and check before they touch the scene, and what
// writers take from it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/scene/object_manager.h"
#include "files/common/file_result.h"

inline constexpr const char* NotFinite = "an object has a number that isn't finite";

struct ControlPoint {
    Point3d Position;
    double Weight = 1;
};

struct ObjectRecord {
    int ID = 0;  ///< In the scene that it was taken from.
    int MaterialID = 0;
    std::array<int, 2> Orders{};
    GridSize Length{};
    std::vector<ControlPoint> Points;
    bool Active = true;
    std::string Name;
    Point3d COR, ROT, SIZ{1, 1, 1};
    Matrix4 MRM = VertexOps::IdentMatrix();
    std::array<bool, 2> Open{};  ///< For each direction: its knots are open, not periodic.
    std::array<std::vector<double>, 2> Knots;
};

struct MaterialRecord {
    int ID = 0;  ///< The number that the objects of its file know it by.
    std::string Name;
    Rgb Diffuse{}, Specular{};
};

/// Judges the counts and orders of one file's objects, one after another.
class SizeCheck {
public:
    FileResult Admit(GridSize length, std::array<std::int64_t, 2> orders);

private:
    /// The time to evaluate an object grows with the square of its order, but its record only with the order,
    /// so a small file could keep us busy for hours. The squares of unusually high orders are paid for from
    /// this allowance, which is a few seconds' work.
    std::int64_t Allowance = 1 << 25;
};

/// Counts, over one load, the names that the scene holds only the start of.
class NameCuts {
public:
    /// Compares a name that a file brings with what the scene has made of it.
    void Compare(std::string_view brought, std::string_view held) { Count += held.size() < brought.size(); }
    /// Says on success how many names were cut.
    void Report(FileResult& result) const;

private:
    int Count = 0;
};

/// Whether every number is finite in the precision that the scene keeps it in.
FileResult CheckNumbers(const ObjectRecord& object);

ObjectRecord TakeObject(const Object_Manager& scene, int id);
/// Adds an object that has passed both checks, and returns its new id.
int AddObject(Object_Manager& scene, const ObjectRecord& object, NameCuts& cuts);

/// Newest first.
std::vector<MaterialRecord> TakeMaterials(MaterialList& materials);
void AddMaterial(MaterialList& materials, int id, const MaterialRecord& material, NameCuts& cuts);

/// For the maps between a file's numbers for its materials and the scene's.
inline int ValueOr(const std::map<int, int>& map, int key, int fallback) {
    return map.contains(key) ? map.at(key) : fallback;
}
