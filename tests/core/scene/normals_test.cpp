#include "core/scene/normals.h"

#include "tests/core/scene/scene_fixture.h"

using testing::Each;

class Normals : public SceneTest {
protected:
    static constexpr GridSize Size{40, 40};

    static std::vector<Point3d> Of(const std::vector<Point3d>& grid, bool smooth) {
        std::vector<Point3d> normals;
        Object_Normals::CalculateTriNormals(grid, normals, Size, smooth, IsClosed(DirU, Size, grid),
                                            IsClosed(DirV, Size, grid));
        return normals;
    }
};

TEST_F(Normals, OfAFlatPatchAllPointUpHoweverSmallItIs) {
    const int id = Add(PrimitiveSurface);
    Scene.UpdateSIZ(id, 1, 1, 0);
    EXPECT_EQ(Of(Grid(id), false).size(), 2u * 39 * 39);
    EXPECT_THAT(Of(Grid(id), false), Each(IsNear(Point3d{0, 0, 1}, 1e-9)));
    EXPECT_THAT(Of(Grid(id), true), Each(IsNear(Point3d{0, 0, 1}, 1e-9)));
    Scene.UpdateSIZ(id, 0.001, 0.001, 0);
    EXPECT_THAT(Of(Grid(id), true), Each(IsNear(Point3d{0, 0, 1}, 1e-9)));
}

TEST_F(Normals, OfTheSphereAreRadial) {
    const auto grid = Grid(Add(PrimitiveSphere));
    const auto normals = Of(grid, true);
    for (std::size_t k = 0; k < grid.size(); ++k) EXPECT_THAT(normals[k], IsNear(grid[k] / 3, 0.06)) << k;
}

TEST_F(Normals, AgreeAcrossTheSeamsOfTheTorus) {
    auto grid = Grid(Add(PrimitiveTorus));
    const auto normals = Of(grid, true);
    for (int k = 0; k < 40; ++k) {
        EXPECT_THAT(normals[k], IsNear(normals[39 * 40 + k], 1e-9));
        EXPECT_THAT(normals[k * 40], IsNear(normals[k * 40 + 39], 1e-9));
    }
    grid[5].z += 0.0015;
    EXPECT_FALSE(IsClosed(DirU, Size, grid));
    EXPECT_TRUE(IsClosed(DirV, Size, grid));
}
