// The two ways of turning the view with the mouse.
#pragma once

#include "core/math/vertex_ops.h"

struct Quaternion {
    double x = 0, y = 0, z = 0, w = 0;  ///< w is the scalar part.
};

/// Degrees, as VertexOps::Euler2Matrix takes them. A quaternion of four zeros gives no rotation.
Point3d QuatToEuler(const Quaternion& q);

/// Only one drag runs at a time, so all views share this state. Positions are in pixels from the top left of
/// the 3-D area, and `start` marks the button press.
class Trackball {
public:
    /// The virtual sphere in an area of w x h pixels. `angles` becomes the whole turn since the start.
    static void TrackballA(int x, int y, int w, int h, bool start, Point3d& angles, float speed);
    /// The turntable. Tilts `matrix` about the screen's horizontal axis and turns it about the world's z
    /// axis, by the motion since the last call.
    static void TrackballB(int x, int y, bool start, Point3d angles, Matrix4& matrix, float speed);

    // The turntable's two moves, each with the rotation of `angles` on top.
    static void Tilt(double degrees, Point3d angles, Matrix4& matrix);
    static void Turn(double degrees, Point3d angles, Matrix4& matrix);

private:
    static inline Point3d SphereStart;
    static inline int LastX = 0, LastY = 0;
};
