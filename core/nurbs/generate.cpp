/*
 * Derives data from an object's net: uniform knots, the repeated lines that close a cyclic
 * direction, and copies.
 */
#include "core/nurbs/generate.h"

#include <algorithm>

void NURBS_Generate::KnotVector(Object_NURBS* object) {
    for (Direction dir : Directions) {
        // The floor of 0 keeps the bounds of std::clamp in order when there are fewer points than
        // the order. Order 4 and length 6 give 3 spans and the open knots 0 0 0 0 1 2 3 3 3 3.
        const int order = object->Order(dir), spans = std::max(object->Length[dir] - order + 1, 0);
        const bool open = object->KnotType(dir) == KnotsOpen;
        std::vector<double>& knots = object->KnotVector(dir);
        for (int i = 0; i < std::ssize(knots); ++i) knots[i] = open ? std::clamp(i - order + 1, 0, spans) : i;
    }
}

void NURBS_Generate::Cyclic(Object_NURBS* object) {
    // Resizing and writing below would disturb the source, so it is read from a copy.
    const Object_NURBS open = *object;
    const auto [rows, columns] = open.Length;
    const auto repeated = [&](Direction dir) { return open.Cyclic(dir) ? open.Order(dir) - 1 : 0; };

    object->SetLength(rows + repeated(DirU), columns + repeated(DirV));
    for (int i = 0, to = 0; i < object->Length[DirU]; ++i) {
        for (int j = 0; j < object->Length[DirV]; ++j, ++to) {
            // The remainders wrap round to the start: 5 cyclic rows of order 4 become 8, and rows
            // 5 to 7 repeat 0 to 2.
            const int from = i % rows * columns + j % columns;
            object->CtlPts[to] = open.CtlPts[from];
            object->Weights[to] = open.Weights[from];
        }
    }
}

void NURBS_Generate::Duplicate(Object_NURBS* dst, const Object_NURBS* src) {
    dst->Orders = src->Orders;
    dst->SetLength(src->Length[DirU], src->Length[DirV]);
    dst->COR = src->COR;
    dst->SIZ = src->SIZ;
    dst->MRM = src->MRM;
    dst->CtlPts = src->CtlPts;
    dst->Weights = src->Weights;
    dst->WCCtlPts = src->WCCtlPts;
    dst->Knots = src->Knots;
    dst->Edge = src->Edge;
}
