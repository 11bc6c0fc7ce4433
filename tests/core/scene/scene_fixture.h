// An empty scene, and short ways to set one up and to look at it.
#pragma once

#include <functional>

#include "core/scene/object_manager.h"
#include "tests/support/geometry.h"

class SceneTest : public testing::Test {
protected:
    MaterialList Materials;
    Object_Manager Scene{&Materials};

    int Add(PrimitiveCode code, Point3d at = {}) {
        const int id = Scene.CreatePrimitive(code);
        Scene.UpdateCOR(id, at.x, at.y, at.z);
        return id;
    }

    /// Picks these objects and no others, in this order.
    void Pick(const std::vector<int>& ids) {
        Scene.DeactivateAllo();
        for (int id : ids) Scene.Active(id, true);
    }

    void SelectPoints(int id, const std::vector<int>& indexes) {
        Scene.DeactivateAllv(id);
        for (int index : indexes) Scene.UpdateACT(id, index + 1, true);
    }

    GridSize Counts(int id) const { return {Scene.Length(id, DirU), Scene.Length(id, DirV)}; }
    GridSize Orders(int id) const { return {Scene.Order(id, DirU), Scene.Order(id, DirV)}; }

    /// The world grid, brought up to date.
    std::vector<Point3d> Grid(int id) {
        Scene.ReCalcMarked();
        return {Scene.WCTssPts(id).begin(), Scene.WCTssPts(id).end()};
    }

    std::vector<double> Knots(int id, Direction dir) {
        Scene.ReCalcMarked();
        std::vector<double> knots;
        for (int k = 0; k < Counts(id)[dir] + Orders(id)[dir]; ++k) knots.push_back(Scene.Knot(id, k, dir));
        return knots;
    }
};
