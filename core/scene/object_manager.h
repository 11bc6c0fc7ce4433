// The scene manager: it owns the objects, and everything outside the core reaches them through it, by id.
//
// Given an id that names no object, a setter does nothing and a getter returns zero, false or nothing.
// Setters ignore numbers that are not finite. Indexes of points and knots are trusted.
#pragma once

#include <algorithm>
#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/material_list.h"
#include "core/model/object_list.h"
#include "core/nurbs/fitting.h"
#include "core/nurbs/primitives.h"
#include "core/scene/mode_bits.h"
#include "core/scene/running_transform.h"

enum ListCode { ListScene, ListCopyBuffer };

class Object_Manager {
public:
    /// The most tessellation samples in one direction.
    static constexpr int MaxTess = 128;

    /// The object that edits act on, a selected one; 0 for none. Deselecting or deleting it makes the one
    /// selected last current instead.
    int CurrentID = 0;
    bool SmoothShading = true;
    bool ShowNormals = false;
    float NormalLength = 0.1f;
    bool TrackballToggle = true;  ///< The virtual sphere, rather than the turntable.
    std::array<float, 3> BGColor{0.45f, 0.45f, 0.45f};
    std::array<float, 3> GridColor{0.3f, 0.3f, 0.3f};
    float TrackballSpeed = 1.25f;
    float FieldOfView = 52;
    std::string SceneNotes;  ///< Replaced through ReplaceNotes, which counts the replacements.
    int NotesVersion = 0;    ///< The replacements of SceneNotes so far: what was typed over them knows it.
    RunningTransform Transform{*this};  ///< The grab, rotate or size under way, which its mode says.

    explicit Object_Manager(MaterialList* materials) : Materials(materials) {}

    /// A load or an edit puts other notes in place of the scene's, even equal ones.
    void ReplaceNotes(std::string notes) {
        SceneNotes = std::move(notes);
        ++NotesVersion;
    }

    // Modes, lists and the selection of objects (object_manager.cpp).

    /// The mode of a transform is on while Transform runs one of that kind: switching it on starts one, whose
    /// first step measures from where it is taken, and switching it off keeps the result.
    void Mode(ModeBit bit, bool on);
    bool Mode(ModeBit bit) const { return IsTransformMode(bit) ? Transform.Kind() == bit : ModeBits[bit]; }

    /// Chooses the list that every other operation acts on.
    void SelectList(ListCode which);
    /// Replaces `dst` by copies of the objects of `src`, with the same ids, names and places in the selection
    /// but no edge flags.
    void CopyList(ListCode dst, ListCode src, bool keepSrcCurrent);

    /// A new object is selected, after those that were selected before it.
    int CreatePrimitive(PrimitiveCode code);
    int CreateDuplicate(int id);
    void Delete(int id);
    /// Deletes the selected objects.
    void DeleteActive();
    void Purge();
    bool Exists(int id) const { return Find(id) != nullptr; }
    /// Newest first.
    std::vector<int> GetIDS() const;
    int ObjNum() const { return CurrentList->size(); }

    /// Selects or deselects an object. One that is selected already keeps its place in the selection.
    void Active(int id, bool on);
    bool Active(int id) const;
    void DeactivateAllo();
    /// The selected objects, the one selected last first.
    std::vector<int> Selection() const;
    int SelectionTotal() const { return std::ranges::count_if(*CurrentList, &Object_NURBS::IsSelected); }

    // Control points, their selection and their weights (control_points.cpp). Setters that take a Point3d by
    // themselves, and H, only store: they are for building a new object, which is due for evaluation anyway.

    /// The local point.
    Point3d CP(int id, int index) const;
    void CP(int id, int index, Point3d local);
    /// A coordinate of the point's present place in the world.
    double CP(int id, int index, Axis axis) const;
    /// Puts the point at a place in the world. Along an axis of scale 0 it stays where it is.
    void CP(int id, int index, float x, float y, float z);
    /// Moves every selected point by a world vector.
    void CPDelta(int id, float dx, float dy, float dz);
    /// The world point as of the last evaluation.
    Point3d WCCP(int id, int index) const;
    /// The world grid as of the last evaluation.
    std::span<const Point3d> WCTssPts(int id) const;

    /// The local point plus `offset`, or plus COR; rotation and scale play no part.
    Point3d GetVERT(int id, int index, Point3d offset) const;
    Point3d GetVERT(int id, int index) const;
    /// The reverse of GetVERT. An index outside the net is ignored.
    void UpdateVERT(int id, int index, Point3d p, Point3d offset);
    void UpdateVERT(int id, int index, Point3d p);

    void ActivateAllv(int id);
    void DeactivateAllv(int id);
    /// `name` is the point's pick name, its index + 1.
    void UpdateACT(int id, int name, bool on);
    bool CheckACTv(int id, int index) const;
    bool ActiveVertices(int id) const;
    /// The number of selected points, and the index of the first (0 if there is none).
    int CPSel(int id) const;
    int CPSelID(int id) const;

    double H(int id, int index) const;
    void H(int id, int index, float weight);
    /// Gives every selected point this weight.
    void ChangeWeight(int id, float weight);

    // Counts, orders, knots, names and flags (properties.cpp).

    int Length(int id, Direction dir) const;
    /// Resizes the net and resets its weights; the caller fills it afterwards.
    void Length(int id, Direction dir, int count);
    int Order(int id, Direction dir) const;
    /// Also asks for both knot vectors to be generated again, as ChangeKnotType does.
    void ChangeOrder(int id, int order, Direction dir);

    double Knot(int id, int index, Direction dir) const;
    void Knot(int id, int index, Direction dir, float value);
    /// Off keeps the knots that were stored, instead of generating them at the next evaluation.
    void ReCalcKnotVector(int id, bool on);
    void ChangeKnotType(int id, Direction dir, KnotKind type);
    KnotKind GetKnotType(int id, Direction dir) const;
    /// Makes the next tessellation a full one.
    void Change(int id);
    int GetTess(int id, Direction dir) const;

    /// Keeps as much of the name as the scene holds.
    void UpdateName(int id, std::string_view name);
    /// "None" if the id names no object.
    std::string GetName(int id) const;
    int MaterialID(int id) const;
    void MaterialID(int id, int material);
    /// Removes it from the list and from its objects, which the next material with its id must not get.
    void DeleteMaterial(int material);

    bool AxesShown(int id) const;
    void AxesToggle(int id, bool on);
    bool Edge(int id, BoundaryEdge edge) const;
    void Edge(int id, BoundaryEdge edge, bool on);

    // The transform (transform.cpp). UpdateCOR, UpdateSIZ and UpdateROT mark the object for evaluation; the
    // other setters only store.

    void UpdateCOR(int id, float x, float y, float z);
    void COR(int id, Point3d position);
    Point3d GetCOR(int id) const;
    double GetCOR(int id, Axis axis) const;

    void UpdateSIZ(int id, float x, float y, float z);
    void SIZ(int id, Point3d scale);
    Point3d GetSIZ(int id) const;
    float GetSIZ(int id, Axis axis) const;

    /// Stores the Euler angles and makes them the rotation in force.
    void UpdateROT(int id, float x, float y, float z);
    void ROT(int id, Point3d degrees);
    /// The angles as last stored.
    Point3d GetROT(int id) const;
    /// An angle of the rotation in force.
    float GetROT(int id, Axis axis) const;

    /// The object's own rotation matrix, or null.
    const Matrix4* MRM(int id) const;
    /// A copy of it; the identity if the id names no object.
    Matrix4 GetMRM(int id) const;
    void UpdateMRM(int id, const Matrix4& rotation);

    // Evaluation (evaluation.cpp).

    /// Knots if they are due, tessellation, world points and normals.
    void ReCalcTssPts(int id);
    /// ReCalcTssPts for every object that is marked for it.
    void ReCalcMarked();
    /// The world points and normals alone, after a change of the transform.
    void ReCalcWCTssPts(int id);
    void Smooth(bool on);
    /// Gives every object n x n samples.
    void ChangeTess(int n);

    // Edits of the shape (shape_edits.cpp, rebuild.cpp). One that can't be done says so on stderr and changes
    // nothing.

    /// If exactly one boundary line of the net is selected: doubles it and selects the outer copy.
    bool Extrude(int id);
    /// If exactly one boundary line of the net is selected: removes it.
    bool DeExtrude(int id);
    /// Why Extrude or DeExtrude would change nothing, or Done; neither says anything.
    EditResult CanExtrude(int id) const;
    EditResult CanDeExtrude(int id) const;
    void MirrorObject(int id, Axis axis);
    /// Makes the middle of the local net the object's position.
    void CenterCOR(int id);
    /// Moves the local net so that its middle is the local origin.
    void CenterPoints(int id);
    void Subdivide(int id);
    /// If an order changes, a count below its order is raised to it.
    void Rebuild(int id, int nu, int nv, int orderU, int orderV, Parameterisation param);
    /// Replaces three or more selected curves by a surface through them, which becomes current. Its order
    /// across them is `vOrder`, 2 or more, and at most their number.
    void Loft(int vOrder);
    /// What Loft answers to fewer than three selected curves.
    static constexpr EditResult TooFewSections = Refuse("a loft needs three or more selected curves");
    /// Adds a surface between two flagged edges, one on each of two objects, and clears all edge flags.
    void Blend(bool twist);
    /// Why Blend would change nothing, or Done; it says nothing.
    EditResult CanBlend() const;

    // Drawing (drawing.cpp).

    /// Evaluates and draws every object with its pick names (see pick_names.h). With `edgePick`, draws all
    /// four boundary edges of each and nothing else. Leaves lighting and the depth test off.
    void Draw(bool edgePick);

private:
    Object_NURBS* Find(int id) const { return CurrentList->GetObjectPtr(id); }
    /// The selected object that was selected last, or 0.
    int NewestSelected() const;
    Object_List& List(ListCode which) { return which == ListScene ? SceneList : CopyBuffer; }
    /// A field of an object, or the field type's zero if the id names none.
    template <class Field, class Owner>
    Field Read(int id, Field Owner::*field) const {
        const Object_NURBS* object = Find(id);
        return object ? object->*field : Field{};
    }
    /// The object with its knots and derived points up to date, or null.
    Object_NURBS* Evaluated(int id);

    void DrawObject(const Object_NURBS& object) const;
    void DrawWireFrame(const Object_NURBS& object) const;
    static void DrawEdges(const Object_NURBS& object, bool edgePick);

    MaterialList* Materials;
    Object_List SceneList;
    Object_List CopyBuffer;  ///< The scene as it was before the transform in progress.
    Object_List* CurrentList = &SceneList;
    std::bitset<16> ModeBits;      ///< All but those of a transform.
    std::uint64_t Selections = 0;  ///< How often an object has been selected; orders the selection.
};
