// The scene in OpenGL. The same calls serve the picture and, in selection mode, picking.
#include "core/math/bounding_box.h"
#include "core/model/grid_line.h"
#include "core/scene/draw_grid.h"
#include "core/scene/object_manager.h"
#include "core/scene/pick_names.h"
#include "platform/gl_state.h"

namespace {

constexpr Rgb InactiveWire{136, 136, 149}, ActiveWire{150, 150, 164}, CurrentWire{177, 177, 193};
constexpr Rgb NetAlongU{255, 255, 225}, NetAlongV{0, 0, 225};
constexpr Rgb UnselectedPoint{0, 200, 200}, SelectedPoint{255, 255, 0};
constexpr Rgb InactiveCenter = Grey(125), ActiveCenter = Grey(224);
constexpr Rgb EdgeColor{255, 255, 0};
constexpr Rgb AxisColors[] = {{255, 96, 96}, {96, 255, 96}, {96, 96, 255}};
constexpr float PointSize = 3;

// Each point is a primitive of its own, because OpenGL refuses glLoadName between glBegin and
// glEnd and DrawVertices loads a new name before each point.
void DrawPoint(Point3d p) {
    const ScopedPrimitive points(GL_POINTS);
    EmitVertex(p);
}

void DrawCOR(Point3d cor, bool active) {
    SetColor(active ? ActiveCenter : InactiveCenter);
    DrawPoint(cor);
}

/// The selected points come last, so that they show where several lie in one place.
void DrawVertices(const Object_Base& object) {
    // glLoadName is an error on an empty name stack, so one entry is pushed for the loop to
    // overwrite.
    glInitNames();
    glPushName(NoPickName);
    // The depth test is off by now, so what is drawn later covers what was drawn before.
    for (bool selected : {false, true}) {
        SetColor(selected ? SelectedPoint : UnselectedPoint);
        for (int index = 0; index < object.PointCount(); ++index) {
            if (bool(object.ACT[index]) != selected) continue;
            glLoadName(VertexPickName(index));
            DrawPoint(object.WCCtlPts[index]);
        }
    }
    // Whatever follows must not count as a hit on the last control point. With 12 points the names
    // 1 to 12 are taken, and 13 is loaded here.
    glLoadName(VertexPickName(object.PointCount()));
}

/// Three arrows as long as the object is thin.
void DrawModelAxes(const Object_Base& object) {
    // The box is measured in local coordinates: extents of 4, 2 and 0.5 give arrows of length 0.5.
    BoundingBox box(object.TssPts);
    box.Include(object.CtlPts.front());
    const Point3d extent = box.Extent();
    const float length = std::min({extent.x, extent.y, extent.z});

    const ScopedPrimitive lines(GL_LINES);
    for (Axis axis : {AxisX, AxisY, AxisZ}) {
        Point3d tip;
        tip[axis] = length;
        const auto lineFromTip = [&](Point3d to) {
            // Only the rotation and the position are applied, so the object's scale doesn't
            // stretch the arrows.
            for (Point3d p : {tip, to}) EmitVertex(object.MRM * p + object.COR);
        };
        SetColor(AxisColors[axis]);
        lineFromTip({});
        for (Axis side : {AxisX, AxisY, AxisZ}) {
            if (side == axis) continue;
            Point3d barb;
            // Four barbs run back from each tip. For a length of 2 they end at 1.8 along the axis
            // and 0.2 to one side.
            barb[side] = 0.1 * length;
            lineFromTip(0.9 * tip + barb);
            lineFromTip(0.9 * tip - barb);
        }
    }
}

}  // namespace

void Object_Manager::Draw(bool edgePick) {
    // Drawing reads the derived world points and normals, so marked objects are evaluated before
    // the loop.
    ReCalcMarked();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glPointSize(PointSize);
    for (const Object_NURBS& object : *CurrentList) {
        if (edgePick)
            DrawEdges(object, true);
        else
            DrawObject(object);
    }
}

void Object_Manager::DrawObject(const Object_NURBS& object) const {
    // In vertex-edit mode only control points have names.
    if (!Mode(ModeEdit)) glLoadName(object.ID);

    if (!Mode(ModeShaded)) {
        // The test is on for the wires alone. The flagged edges run through the same grid points
        // and are drawn with it off, so that they show on top.
        glEnable(GL_DEPTH_TEST);
        DrawWireFrame(object);
        glDisable(GL_DEPTH_TEST);
        DrawEdges(object, false);
    } else if (object.IsCurve()) {
        // A curve has no triangles to shade, so it stays a wire in this mode too.
        DrawWireFrame(object);
    } else {
        // SmoothShading also says how Normals is laid out, by point or by triangle. The flag and
        // the array must therefore change together, as they do in Smooth.
        DrawFaces::DrawTriadFaces(object.WCTssPts, object.Normals, object.Tess,
                                  Materials->Diff(object.MaterialID), Materials->Spec(object.MaterialID),
                                  SmoothShading);
    }

    const bool editing = Mode(ModeEdit) && object.ID == CurrentID;
    DrawCOR(object.COR, object.IsSelected());
    if (editing) DrawGridLines(object.WCCtlPts, object.Length, NetAlongU, NetAlongV);
    if (ShowNormals) DrawFaces::DrawTriadNormalVectors(object.WCTssPts, object.Tess, NormalLength);
    // This restarts the name stack, so the axes below are drawn under the spare name it loads
    // last.
    if (editing && object.IsSelected()) DrawVertices(object);
    if (object.ShowAxes) DrawModelAxes(object);
}

void Object_Manager::DrawWireFrame(const Object_NURBS& object) const {
    const Rgb color = !object.IsSelected() ? InactiveWire : object.ID == CurrentID ? CurrentWire : ActiveWire;
    DrawGridLines(object.WCTssPts, object.Tess, color, color);
}

void Object_Manager::DrawEdges(const Object_NURBS& object, bool edgePick) {
    for (BoundaryEdge edge : BoundaryEdges) {
        if (!edgePick && !object.Edge[edge]) continue;
        // The name packs two numbers: object 5 and edge 2 give 5 * 4 + 2 = 22, from which picking
        // gets 22 / 4 = 5 and 22 % 4 = 2.
        if (edgePick) glLoadName(EdgePickName(object.ID, edge));
        SetColor(EdgeColor);
        const GridLine line = EdgeLine(object.Tess, edge);
        const ScopedPrimitive strip(GL_LINE_STRIP);
        for (int k = 0; k < line.Count; ++k) EmitVertex(object.WCTssPts[line[k]]);
    }
}
