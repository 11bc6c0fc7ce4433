// A NURBS curve or surface: the one kind of scene object.
#pragma once

#include <optional>

#include "core/model/object_base.h"

/// Everything besides the points and weights that a tessellation was computed from.
struct TessellationSignature {
    GridSize Length, Tess;
    std::array<std::vector<double>, 2> Knots;

    bool operator==(const TessellationSignature&) const = default;
};

class Object_NURBS final : public Object_Base {
public:
    std::array<int, 2> Orders{4, 4};                     ///< Degree + 1.
    std::optional<TessellationSignature> TessSignature;  ///< None makes the next tessellation a full one.
    bool RecalcKnots = false;                            ///< Generate both knot vectors from their types.
    std::array<bool, 2> CyclicFlags{};                   ///< Closed by repeating the first control points.
    std::array<KnotKind, 2> KnotTypes{KnotsOpen, KnotsOpen};
    std::vector<Point3d> CachePts;  ///< The control points of the last tessellation.
    std::vector<double> Weights;
    std::vector<double> CacheWeights;          ///< The weights of the last tessellation.
    std::vector<float> WeightSums;             ///< The rational denominator of each grid point.
    std::array<std::vector<double>, 2> Knots;  ///< Always count + order values, in whatever order was typed.

    Object_NURBS() : Object_Base(ObjectNURBS) { FitKnots(); }

    void SetLength(int u, int v) override;
    void RecalculateKnotVector(bool on) override { RecalcKnots = on; }
    bool RecalculateKnotVector() const override { return RecalcKnots; }
    void Order(Direction dir, int order) override;
    int Order(Direction dir) const override { return Orders[dir]; }
    void KnotType(Direction dir, KnotKind type) override;
    KnotKind KnotType(Direction dir) const override { return KnotTypes[dir]; }
    std::vector<double>& H() override { return Weights; }
    void Cyclic(Direction dir, bool on) override { CyclicFlags[dir] = on; }
    bool Cyclic(Direction dir) const override { return CyclicFlags[dir]; }
    std::vector<double>& KnotVector(Direction dir) override { return Knots[dir]; }

private:
    void FitKnots();
};
