#include "files/3dm/on_io.h"

#include <algorithm>

#include "files/common/whole_file.h"
#include "platform/format.h"

namespace {

/// One direction as it is drawn, and the index of the first point that it keeps. The knots are stored as they
/// were typed, and 3DM has no place for an empty span at either end, whose outer points play no part.
std::pair<Direction3dm, int> AsDrawn(const ObjectRecord& object, Direction dir) {
    std::vector<double> knots = object.Knots[dir];
    std::ranges::sort(knots);

    const int order = object.Orders[dir];
    int first = 0, end = object.Length[dir];
    while (end - first > order && knots[first + order - 1] == knots[first + order]) ++first;
    while (end - first > order && knots[end - 1] == knots[end]) --end;
    return {{order, end - first, {knots.begin() + first + 1, knots.begin() + end + order - 1}}, first};
}

Nurbs3dm WorldGeometry(const Object_Manager& scene, const ObjectRecord& object) {
    const auto [u, firstRow] = AsDrawn(object, DirU);
    const auto [v, firstColumn] = AsDrawn(object, DirV);
    Nurbs3dm nurbs;
    if (object.Length[DirU] > 1) nurbs.Directions.push_back(u);
    if (object.Length[DirV] > 1 || nurbs.Directions.empty()) nurbs.Directions.push_back(v);
    for (int row = firstRow; row < firstRow + u.Count; ++row) {
        for (int column = firstColumn; column < firstColumn + v.Count; ++column) {
            const int index = row * object.Length[DirV] + column;
            const double weight = object.Points[index].Weight;
            nurbs.Vertices.push_back({weight * scene.WCCP(object.ID, index), weight});
        }
    }
    return nurbs;
}

FileResult CheckWritable(const Nurbs3dm& nurbs) {
    // openNURBS would drop such an object, and every object after it.
    for (const Direction3dm& direction : nurbs.Directions) {
        if (!direction.IsLegal())
            return Failure(Format("3DM can't hold an object of order %d with %d points", direction.Order,
                                  direction.Count));
        if (!direction.HasValidKnots()) return Failure("3DM can't hold an object with so many equal knots");
    }
    for (const Vertex3dm& vertex : nurbs.Vertices)
        if (!IsFinite(vertex.Weighted)) return Failure(NotFinite);
    return {};
}

Point3d InSinglePrecision(Point3d p) { return {float(p.x), float(p.y), float(p.z)}; }

}  // namespace

FileResult ON_IO::write(const std::string& path, Object_Manager* scene, MaterialList* materials) {
    if (scene->ObjNum() == 0) return Failure("the scene has no objects, so no 3DM file is written");
    scene->ReCalcMarked();

    // Some programs go by a material's index and some by its position, so the two have to be the same.
    Archive3dm archive{TakeMaterials(*materials), {}};
    std::map<int, int> positions;
    for (int position = 0; MaterialRecord & material : archive.Materials) {
        positions[material.ID] = position;
        material.ID = position++;
    }

    FileResult result;
    ByteWriter file(result);
    int unplaced = 0;
    for (int id : scene->GetIDS()) {
        const ObjectRecord object = TakeObject(*scene, id);
        const int material = ValueOr(positions, object.MaterialID, Attributes3dm::NoMaterial);
        archive.Objects.push_back({WorldGeometry(*scene, object), {object.Name, material}});
        file.Require(CheckWritable(archive.Objects.back().Geometry));
        unplaced += std::ranges::count(archive.Objects.back().Geometry.Vertices, 0.0, &Vertex3dm::Weight);
    }
    WriteArchive(file, archive, scene->SceneNotes);
    if (result) result = ReplaceFile(path, file.Written());
    // 3DM keeps each point multiplied by its weight, so of a point of weight 0 it keeps only the weight: the
    // point comes back at the origin.
    if (result && unplaced > 0)
        result.Note = unplaced == 1
                          ? "Saved, but 3DM can't place the point of weight 0"
                          : Format("Saved, but 3DM can't place the %d points of weight 0", unplaced);
    return result;
}

FileResult ON_IO::read(const std::string& path, Object_Manager* scene, MaterialList* materials) {
    std::string bytes;
    FileResult result = ReadWholeFile(path, bytes, CheckArchiveStart);
    Archive3dm archive = ReadArchive(ByteReader(bytes, result));

    Material map;
    NameCuts cuts;
    for (int position = 0; MaterialRecord & material : archive.Materials) {
        ++position;
        if (material.Name.empty()) material.Name = Format("Material.%d", position);
        const int id = materials->GetFreeID();
        AddMaterial(*materials, id, material, cuts);
        if (material.ID != Attributes3dm::NoMaterial) map[material.ID] = id;
    }

    for (const auto& [geometry, attributes] : archive.Objects) {
        const FileResult created = geometry.IsCurve() ? CreateCurve(geometry, scene, attributes, map, cuts)
                                                      : CreateSurface(geometry, scene, attributes, map, cuts);
        if (!created) return created;
    }
    // A file of meshes, say, is read whole and yet brings no object.
    if (result && archive.Objects.empty()) return Failure("the 3DM file holds no NURBS curves or surfaces");
    cuts.Report(result);
    return result;
}

FileResult ON_IO::CreateCurve(Nurbs3dm curve, Object_Manager* scene, const Attributes3dm& attributes,
                              const Material& map, NameCuts& cuts) {
    curve.Directions.push_back(AcrossCurve);
    return CreateSurface(curve, scene, attributes, map, cuts);
}

FileResult ON_IO::CreateSurface(const Nurbs3dm& surface, Object_Manager* scene,
                                const Attributes3dm& attributes, const Material& map, NameCuts& cuts) {
    ObjectRecord object;
    object.Name = attributes.Name;
    object.MaterialID = ValueOr(map, attributes.MaterialIndex, object.MaterialID);
    for (Direction dir : Directions) {
        const Direction3dm& direction = surface.Directions[dir];
        object.Orders[dir] = direction.Order;
        object.Length[dir] = direction.Count;
        object.Open[dir] = !surface.IsPeriodic(dir);
        std::vector<double>& knots = object.Knots[dir] = direction.Knots;
        knots.insert(knots.begin(), direction.Knots.front());
        knots.push_back(direction.Knots.back());
    }
    for (const Vertex3dm& vertex : surface.Vertices) {
        // A weight of 0 with any other coordinates than 0 is a point at infinity.
        if (vertex.Weight == 0 && vertex.Weighted != Point3d{}) return Failure(NotFinite);
        object.Points.push_back({InSinglePrecision(vertex.Euclidean()), vertex.Weight});
    }
    if (FileResult numbers = CheckNumbers(object); !numbers) return numbers;

    const int id = AddObject(*scene, object, cuts);
    scene->CenterCOR(id);
    scene->CenterPoints(id);
    return {};
}
