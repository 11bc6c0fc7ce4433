// One 3-D view: its camera, its drawing, and the keys and mouse actions that change the camera and the scene.
//
// Each view has its own camera. The scene and the interaction modes are the scene manager's, shared by all.
// Pointer positions are in pixels from the top left of the 3-D area.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "core/scene/object_manager.h"
#include "platform/response_flags.h"
#include "platform/viewport_rect.h"
#include "viewport/border_select.h"

enum TranslateType { TranslatePan = 1, TranslateGrab = 2 };
enum PickType { PickTypeRegion, PickTypeNearest, PickTypeEdge };

/// The start and the end of the x, y and z axis in turn.
using AxisLines = std::array<Point3d, 6>;
/// Draws them in red, green and blue.
void Axes(const AxisLines& ends);

/// From the view centre to the point at its depth that lies under `inWindow`, in world axes.
std::optional<Point3d> FromViewCenter(const ViewMapping& view, Point3d inWindow);

class ModelView {
public:
    bool Shaded = false;
    bool Orthographic = false;
    bool ShowAxes = false;
    int Height = 0, Width = 0;
    ViewportRect Viewport;  ///< The 3-D area, written by the pane.
    ViewIdentity Identity;  ///< Written by the pane with the area, whenever the panes are laid out.
    float Distance = -20;   ///< Where the view centre lies on the eye's z axis.
    float Near = 0.2f, Far = 2000;
    Point3d Pan;                                    ///< Minus the view centre's place in the world.
    Matrix4 ViewMatrix = VertexOps::IdentMatrix();  ///< The rotation of the view.
    Point3d PendingAngles;  ///< The turn of a virtual-sphere drag, until its release adds it to ViewMatrix.

    explicit ModelView(Object_Manager* manager) : Manager(manager) {}

    // The camera (camera.cpp).

    void Reshape(int width, int height);
    /// Multiplies the distance from the view centre, unless that would leave the range of 0.1 to 10000.
    void Zoom(float factor);
    /// One step of a zoom drag that is held `d` pixels below its start.
    void MouseZoom(int d);
    /// Multiplies the current OpenGL matrix by the projection.
    void ViewMode() const;

    // Drawing (drawing.cpp).

    void Init();
    /// The caller has made the 3-D area the viewport and the scissor box. Leaves lighting and the depth
    /// test off.
    void Draw();

    // Keys (keys.cpp) and the mouse (mouse.cpp).

    /// Handles the key in KeyTable::KS, pressed with the pointer at (x, y), which may be outside the area.
    ResponseFlags Key(int x, int y);
    /// The key in KeyTable::KS zooms or turns the view by a step, which is worth taking again at each repeat
    /// while the key is held.
    static bool KeySteps();
    void Mouse(int button, int state, int x, int y);
    /// The pointer moved with a button held.
    void Motion(int x, int y);
    /// The pointer moved with no button held. True if an operation followed it.
    bool Passive(int x, int y);

    // The beginning and the end of operations (modes.cpp).

    /// An orbit, a pan or a rubber band is under way. It needs the pointer's motion and the button's
    /// release, also from outside the 3-D area.
    bool Dragging() const;
    /// Ends it where it has got to. A running transform goes on.
    void EndDrag();
    /// Ends whatever operation is running, and keeps its result. Only vertex-edit mode survives.
    void ClearModes();
    /// A left press now would turn the view or pan it, and leave a running transform running.
    bool LeftPressSteers() const;

    // Steps of the operations that follow the pointer (transforms.cpp).

    void Translate(TranslateType type, int x, int y);
    /// A step of a pan, for the pane's pan button.
    void MouseTranslate(int x, int y, bool start);
    void MouseGrab(int x, int y) { Translate(TranslateGrab, x, y); }
    void MouseRotate(int x, int y);
    void MouseSize(int x, int y);

    // Picking (picking.cpp).

    /// Changes the selection by what the view shows in the box of w x h pixels centred on (x, y).
    void Select(int x, int y, int w, int h, PickType type);
    void MouseBorderSelect(const PickRegion& region);

private:
    static constexpr int GridLines = 65;

    /// One record of OpenGL's selection buffer, which is four words because the name stack holds one name.
    struct Hit {
        unsigned NameCount, MinDepth, MaxDepth, Name;
    };

    /// Loads both of OpenGL's matrices, for the whole area or narrowed to a pick box.
    void LoadCamera(const std::optional<PickRegion>& pick = {}) const;
    Matrix4 Projection(bool orthographic) const;
    Matrix4 ViewTransform() const;
    /// How the view shows the world now.
    ViewMapping Mapping() const;
    void SetView(const Matrix4& rotation);

    void GenerateGrid();
    void Grid() const;
    void DrawScene(bool shaded, bool edgePick) const;

    void CameraKey();
    void VertexKey();
    ResponseFlags TransformKey(int x, int y);
    void Duplicate(int x, int y);

    /// Begins it with the pointer at (x, y), unless it is running.
    void StartTransform(ModeBit mode, int x, int y);
    ResponseFlags StartBorder();
    void StartPan();
    /// Gives up an orbit, a pan or a rubber band. A running transform is not the view's: Escape cancels it
    /// wherever the pointer is.
    ResponseFlags Cancel();

    void Press(int button, int x, int y);
    void Release();
    void Orbit(int x, int y, bool start);

    void PanTo(Point3d pointer);
    void GrabTo(Point3d pointer);
    /// The pointer in pixels from the lower left of the window.
    Point3d InWindow(int x, int y) const {
        return {double(Viewport.X + x), double(Viewport.Y + Viewport.H - y), 0};
    }
    ViewPointer At(int x, int y) const { return {InWindow(x, y), Mapping()}; }

    /// Only the part of the box that lies in the area counts.
    void Select(const PickRegion& box, PickType type);
    std::vector<Hit> HitsIn(const PickRegion& region, bool edgePick) const;
    /// In vertex-edit mode only control points count, unless edges are being picked.
    bool IsPickable(const Hit& hit, PickType type) const;
    /// NoPickName if nothing pickable was hit.
    unsigned NearestName(std::span<const Hit> hits, PickType type) const;
    void processHitsOne(std::span<const Hit> hits);
    void processHitsRegion(std::span<const Hit> hits);
    void processHitsEdge(std::span<const Hit> hits);

    Object_Manager* Manager;
    std::optional<Point3d> PanStart;  ///< The pointer at a pan's first step.
    Point3d SavedPan;
    AxisLines AxisEnds;
    std::array<std::array<Point3d, GridLines>, 4> GridEnds;
};
