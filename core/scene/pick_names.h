// The OpenGL selection names that drawing loads and picking reads back. An object's name is its id.
#pragma once

#include "core/model/object_base.h"

constexpr unsigned NoPickName = 0;

/// In vertex-edit mode. Whatever is drawn after the last control point has the name of the index after it.
constexpr unsigned VertexPickName(int index) { return index + 1; }
constexpr int PickedVertex(unsigned name) { return name - 1; }

constexpr unsigned EdgePickName(int id, BoundaryEdge edge) { return id * BoundaryEdges.size() + edge; }
constexpr int PickedEdgeOwner(unsigned name) { return name / BoundaryEdges.size(); }
constexpr BoundaryEdge PickedEdge(unsigned name) { return BoundaryEdges[name % BoundaryEdges.size()]; }
