/*
 * Checks the order and ids of the object list, and the room for knots in an object.
 */
#include "core/model/object_list.h"

#include <gtest/gtest.h>

TEST(ObjectList, KeepsTheNewestFirstAndNeverReusesAnId) {
    Object_List list;
    for (int id : {1, 2, 3}) EXPECT_EQ(list.Push().ID, id);
    EXPECT_EQ(list.GetHead()->ID, 3);
    EXPECT_EQ(list.GetNext(3), 2);

    list.RemoveNode(2);
    list.RemoveNode(9);
    EXPECT_EQ(list.GetObjectPtr(2), nullptr);
    EXPECT_EQ(list.GetNext(3), 1);
    // An id of 0 marks the end.
    EXPECT_EQ(list.GetNext(1), 0);

    list.PurgeList();
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(list.Push().ID, 4);
}

TEST(ObjectNURBS, HasRoomForItsKnotsWhateverTheOrder) {
    Object_NURBS object;
    object.SetLength(3, 2);
    object.Order(DirV, 40);
    // The knots number points plus order: 3 + 4 and 2 + 40.
    EXPECT_EQ(object.KnotVector(DirU).size(), 7u);
    EXPECT_EQ(object.KnotVector(DirV).size(), 42u);
}
