// What every scene object has: a control net, its tessellation, a transform and editing state.
//
// A net has Length[DirU] rows of Length[DirV] points, and point (i, j) is at index i * Length[DirV] + j; the
// tessellation grid is laid out likewise by Tess. A curve is a net with one of its counts equal to 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/math/point3d.h"
#include "core/math/vertex_ops.h"
#include "core/model/name.h"

enum Direction { DirU, DirV };
inline constexpr std::array Directions = {DirU, DirV};
constexpr Direction Other(Direction dir) { return dir == DirU ? DirV : DirU; }

/// Rows and columns of a net or a grid, indexed by Direction.
using GridSize = std::array<int, 2>;

enum KnotKind { KnotsPeriodic, KnotsOpen };

/// The four boundary lines of a net or a grid. The numbers are part of the pick names.
enum BoundaryEdge { EdgeFirstColumn, EdgeFirstRow, EdgeLastColumn, EdgeLastRow };
inline constexpr std::array BoundaryEdges = {EdgeFirstColumn, EdgeFirstRow, EdgeLastColumn, EdgeLastRow};

enum ObjectType { ObjectNURBS = 1 };

class Object_Base {
public:
    int ID = 0;          ///< Given by the list; 0 names no object.
    int MaterialID = 0;  ///< An id that names no material means the default colours.
    GridSize Length{0, 0};
    GridSize Tess{40, 40};
    bool ShowAxes = false;
    bool Recalc = true;  ///< The derived arrays are stale.
    /// When the object was selected, as the scene manager counts; 0 while it is not.
    std::uint64_t SelectedAt = 0;
    std::vector<std::uint8_t> ACT;  ///< Nonzero for each selected control point.
    std::array<bool, 4> Edge{};     ///< The boundary edges flagged for a blend.
    std::string Name;               ///< At most MaxNameLength characters.
    ObjectType Type;
    Point3d COR;  ///< Centre of rotation: the position in the world.
    Point3d ROT;  ///< Euler angles in degrees as last given. The rotation in force is MRM.
    Point3d SIZ{1, 1, 1};
    std::vector<Point3d> CtlPts;

    // Derived by evaluation. The grids are empty until the first one.
    std::vector<Point3d> WCCtlPts;
    std::vector<Point3d> TssPts;
    std::vector<Point3d> WCTssPts;
    std::vector<Point3d> Normals;

    Matrix4 MRM = VertexOps::IdentMatrix();  ///< Applied after SIZ and before the translation by COR.

    virtual ~Object_Base() = default;

    bool IsSelected() const { return SelectedAt != 0; }

    /// Resizes the net. Points keep their index, added ones are unselected, and every weight becomes 1.
    virtual void SetLength(int u, int v) = 0;
    virtual void RecalculateKnotVector(bool on) = 0;
    virtual bool RecalculateKnotVector() const = 0;
    virtual void Order(Direction dir, int order) = 0;
    virtual int Order(Direction dir) const = 0;
    /// Also asks for the knot vectors to be generated again.
    virtual void KnotType(Direction dir, KnotKind type) = 0;
    virtual KnotKind KnotType(Direction dir) const = 0;
    virtual std::vector<double>& H() = 0;
    virtual void Cyclic(Direction dir, bool on) = 0;
    virtual bool Cyclic(Direction dir) const = 0;
    virtual std::vector<double>& KnotVector(Direction dir) = 0;

    int PointCount() const { return Length[DirU] * Length[DirV]; }
    bool IsCurve() const { return Length[DirU] == 1 || Length[DirV] == 1; }

protected:
    explicit Object_Base(ObjectType type) : Type(type) {}
    Object_Base(const Object_Base&) = default;
    Object_Base& operator=(const Object_Base&) = default;

    void iSetLength(int u, int v);
};
