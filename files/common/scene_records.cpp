/*
 * Carries objects and materials between the scene and plain records, and holds the checks that a
 * loaded record has to pass. Loading judges counts and orders with Admit and the values with
 * CheckNumbers, then adds the object through the scene's setters, in an order that lets the
 * record's knots survive. Saving goes the other way through the Take functions. One NameCuts is
 * passed along through a load and turned into a note at its end.
 */
#include "files/common/scene_records.h"

#include <algorithm>
#include <cmath>

#include "core/nurbs/degree.h"
#include "core/nurbs/refusal.h"
#include "platform/format.h"

namespace {

// A value such as 1e39 is finite as a double but becomes infinite as a float.
bool FitsFloat(double number) { return std::isfinite(static_cast<float>(number)); }

/// A name is one line. The control characters that a file may hold in one can't be typed, and the font draws
/// them as gaps, so they are left out; other bytes may be another program's letters, and are kept.
std::string OneLine(std::string name) {
    // Taken as signed, bytes from 0x80 up would be negative, compare below a space and be lost.
    std::erase_if(name, [](unsigned char c) { return c < ' ' || c == 0x7F; });
    return name;
}

}  // namespace

FileResult SizeCheck::Admit(GridSize length, std::array<std::int64_t, 2> orders) {
    for (Direction dir : Directions) {
        // Runs before the division further down, which needs a length of at least 1 in the V
        // direction.
        if (length[dir] < 1 || orders[dir] < 1) return Failure("an object has a count or an order below 1");
        // The allowance carries over from one object to the next. It starts at 33554432, so two
        // orders of 4096, if above the limit, cost 16777216 each and leave exactly 0, which still
        // passes; another high order fails.
        if (orders[dir] > NURBS_Degree::MaxElevatedOrder) Allowance -= orders[dir] * orders[dir];
        if (Allowance < 0) return Failure("the orders of the objects are too high");
    }
    // Dividing the limit avoids a product of two lengths that could overflow, and gives the same
    // answer for whole numbers.
    if (length[DirU] > MaxControlPoints / length[DirV])
        return Failure("an object has too many control points");
    return {};
}

void NameCuts::Report(FileResult& result) const {
    // A failed load keeps its reason and gets no note.
    if (!result || Count == 0) return;
    result.Note = Count == 1 ? Format("Loaded, but cut a name to %zu characters", MaxNameLength)
                             : Format("Loaded, but cut %d names to %zu characters", Count, MaxNameLength);
}

FileResult CheckNumbers(const ObjectRecord& object) {
    const auto finitePoint = [](const ControlPoint& p) {
        return IsFinite(p.Position) && FitsFloat(p.Weight);
    };
    const bool finite = IsFinite(object.COR) && IsFinite(object.ROT) && IsFinite(object.SIZ) &&
                        IsFinite(object.MRM) && std::ranges::all_of(object.Points, finitePoint) &&
                        std::ranges::all_of(object.Knots[DirU], FitsFloat) &&
                        std::ranges::all_of(object.Knots[DirV], FitsFloat);
    return finite ? FileResult{} : Failure(NotFinite);
}

ObjectRecord TakeObject(const Object_Manager& scene, int id) {
    ObjectRecord object;
    object.ID = id;
    object.MaterialID = scene.MaterialID(id);
    object.Active = scene.Active(id);
    object.Name = scene.GetName(id);
    object.COR = scene.GetCOR(id);
    object.ROT = scene.GetROT(id);
    object.SIZ = scene.GetSIZ(id);
    object.MRM = scene.GetMRM(id);
    for (Direction dir : Directions) {
        object.Orders[dir] = scene.Order(id, dir);
        object.Length[dir] = scene.Length(id, dir);
        object.Open[dir] = scene.GetKnotType(id, dir) == KnotsOpen;
        // There are as many knots as points plus the order: 4 points of order 3 have 7.
        for (int k = 0; k < object.Length[dir] + object.Orders[dir]; ++k)
            object.Knots[dir].push_back(scene.Knot(id, k, dir));
    }
    for (int i = 0; i < object.Length[DirU] * object.Length[DirV]; ++i)
        object.Points.push_back({scene.CP(id, i), scene.H(id, i)});
    return object;
}

int AddObject(Object_Manager& scene, const ObjectRecord& object, NameCuts& cuts) {
    const int id = scene.CreatePrimitive(PrimitiveCurve);
    scene.MaterialID(id, object.MaterialID);
    if (!object.Active) scene.Active(id, false);
    const std::string name = OneLine(object.Name);
    scene.UpdateName(id, name);
    // Compared with the cleaned name, so that dropping control characters doesn't count as a cut.
    cuts.Compare(name, scene.GetName(id));
    scene.COR(id, object.COR);
    scene.ROT(id, object.ROT);
    scene.SIZ(id, object.SIZ);
    scene.UpdateMRM(id, object.MRM);
    for (Direction dir : Directions) {
        scene.ChangeOrder(id, object.Orders[dir], dir);
        scene.Length(id, dir, object.Length[dir]);
        scene.ChangeKnotType(id, dir, object.Open[dir] ? KnotsOpen : KnotsPeriodic);
        // The record's own knot count sets the end of the loop, so it must agree with the length
        // and order just given to the scene.
        for (int k = 0; k < std::ssize(object.Knots[dir]); ++k) scene.Knot(id, k, dir, object.Knots[dir][k]);
    }
    for (int i = 0; i < std::ssize(object.Points); ++i) {
        scene.CP(id, i, object.Points[i].Position);
        scene.H(id, i, object.Points[i].Weight);
    }
    // Setting the orders and the knot types has asked for uniform knots in place of these.
    scene.ReCalcKnotVector(id, false);
    return id;
}

std::vector<MaterialRecord> TakeMaterials(MaterialList& materials) {
    std::vector<MaterialRecord> records;
    int id = 0;
    for (bool more = materials.GetHead(id); more; more = materials.GetNext(id))
        records.push_back({id, materials.GetName(id), materials.Diff(id), materials.Spec(id)});
    return records;
}

void AddMaterial(MaterialList& materials, int id, const MaterialRecord& material, NameCuts& cuts) {
    const std::string name = OneLine(material.Name);
    // The material goes in under the caller's id. The ID in the record is the file's number and
    // isn't used here.
    materials.Create(id, name);
    cuts.Compare(name, materials.Name(id));
    materials.Diff(id) = material.Diffuse;
    materials.Spec(id) = material.Specular;
}
