/*
 * Checks the order of the materials, the choice of their ids and what an unknown id gets.
 */
#include "core/model/material_list.h"

#include <gmock/gmock.h>

#include <limits>

using testing::ElementsAre;

namespace {

// Collects the ids by GetHead and GetNext. The limit of 100 turns a walk that never ends into a
// failed comparison.
std::vector<int> Walk(const MaterialList& materials) {
    std::vector<int> ids;
    int id = 0;
    for (bool more = materials.GetHead(id); more && ids.size() < 100; more = materials.GetNext(id))
        ids.push_back(id);
    return ids;
}

}  // namespace

TEST(MaterialList, KeepsTheNewestFirstAndMakesItCurrentAfterARemoval) {
    MaterialList materials;
    EXPECT_EQ(materials.Create("A"), 1);
    materials.Create(7, "B");
    // One past the largest id, not the lowest free one, which would be 2.
    EXPECT_EQ(materials.Create("C"), 8);
    EXPECT_THAT(Walk(materials), ElementsAre(8, 7, 1));

    materials.Remove(7);
    EXPECT_THAT(Walk(materials), ElementsAre(8, 1));
    EXPECT_EQ(materials.Current, 8);
    materials.Remove(8);
    materials.Remove(1);
    EXPECT_THAT(Walk(materials), ElementsAre());
    EXPECT_EQ(materials.Current, 0) << "the removed material is no longer current";
}

TEST(MaterialList, UnknownIdsShareTheDefaultColors) {
    MaterialList materials;
    const int id = materials.Create(std::string(300, 'x'));
    // No material has id 0, so this writes to the shared default, which id 99 then reads.
    materials.Diff(0)[0] = 255;
    EXPECT_EQ(materials.Diff(99), (Rgb{255, 192, 192}));
    EXPECT_EQ(materials.Spec(99), Grey(192));
    EXPECT_EQ(materials.Diff(id), Grey(192));
    EXPECT_EQ(materials.Name(99), "None");
    EXPECT_EQ(materials.Name(id).size(), 63u);
}

TEST(MaterialList, TheWalkEndsAndMissesNoIdWhenIdsRepeat) {
    MaterialList materials;
    for (int id : {4, 1, 2, 1, 3, 2}) materials.Create(id, "old");
    materials.Create(1, "new");
    // Seven entries hold four ids. Each id shows once, at its newest entry, and a removal uncovers
    // the next older one.
    EXPECT_THAT(Walk(materials), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(materials.Name(1), "new");
    materials.Remove(1);
    EXPECT_EQ(materials.Name(1), "old");
}

TEST(MaterialList, FindsAFreeIdBelowTheLargestInt) {
    MaterialList materials;
    materials.Create(1, "first");
    materials.Create(std::numeric_limits<int>::max(), "last");
    // One past the largest would overflow, so the gap after 1 is used.
    EXPECT_EQ(materials.GetFreeID(), 2);
}
