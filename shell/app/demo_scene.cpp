/*
 * Builds a tracer that is ready to render from three constant tables: lamps, balls and panels.
 * MakeDemoTracer sets the packet, the camera and the background, then hands each row to the Add
 * overload for its type. Each overload creates its item under the row's ID first, since the calls
 * that set its properties name it by that ID. Balls and panels go to the same object manager and
 * so draw on one set of IDs, while lamps have a manager, and a numbering, of their own.
 */
#include "shell/app/demo_scene.h"

namespace {

struct Lamp {
    int ID;
    Vector3 Location;
    double Radius;
    Vector3 Intensity;
};

// The first four hang over the polished balls: a ball's top is at z = 3 and the lamp's lowest
// point at 4.5. The fifth is centred on the lowest point of the glass ball, z = 2 - 1.
constexpr Lamp Lamps[] = {
    {1, {-3, 3, 5}, 0.5, {0.2, 0.2, 0.2}},    // above the green ball
    {2, {-3, -3, 5}, 0.5, {0.2, 0.2, 0.2}},   // above the blue ball
    {3, {3, -3, 5}, 0.5, {0.2, 0.2, 0.2}},    // above the yellow ball
    {4, {3, 3, 5}, 0.5, {0.2, 0.2, 0.2}},     // above the red ball
    {5, {0, 0, 1}, 0.25, {0.15, 0.15, 0.2}},  // at the foot of the glass ball
};

enum Finish { FinishPolished, FinishGlass };

struct Ball {
    int ID;
    Vector3 Center;
    Vector3 Color;
    Finish Surface;
};

// The IDs skip 4 and 5, which belong to the floor panels.
constexpr Ball Balls[] = {
    {1, {-3, 3, 2}, {0, 1, 0}, FinishPolished},    // green
    {2, {3, 3, 2}, {1, 0, 0}, FinishPolished},     // red
    {3, {-3, -3, 2}, {0, 0, 1}, FinishPolished},   // blue
    {6, {3, -3, 2}, {1, 1, 0}, FinishPolished},    // yellow
    {7, {0, 0, 2}, {0.2, 0.2, 0.2}, FinishGlass},  // clear
};

// One triangle. Each rectangle of the room takes two, which share a diagonal.
struct Panel {
    int ID;
    std::array<Vector3, 3> Vertices;
};

// The vertices run clockwise as seen from inside the room, so the camera looks in through the near wall.
constexpr Panel Panels[] = {
    {4, {{{-10, -10, 0}, {-10, 10, 0}, {10, 10, 0}}}},  // floor
    {5, {{{-10, -10, 0}, {10, 10, 0}, {10, -10, 0}}}},
    {10, {{{-10, 10, 0}, {10, 10, 4}, {10, 10, 0}}}},  // far wall
    {11, {{{-10, 10, 0}, {-10, 10, 4}, {10, 10, 4}}}},
    {12, {{{10, 10, 0}, {10, -10, 4}, {10, -10, 0}}}},  // right wall
    {13, {{{10, 10, 0}, {10, 10, 4}, {10, -10, 4}}}},
    {14, {{{-10, 10, 0}, {-10, -10, 0}, {-10, -10, 4}}}},  // left wall
    {15, {{{-10, 10, 0}, {-10, -10, 4}, {-10, 10, 4}}}},
    {16, {{{-10, -10, 0}, {10, -10, 0}, {10, -10, 4}}}},  // near wall
    {17, {{{-10, -10, 0}, {10, -10, 4}, {-10, -10, 4}}}},
};

constexpr int ImageSize = 320;
constexpr Vector3 White{1, 1, 1};
constexpr double BallReflectance = 0.8;
constexpr double PanelReflectance = 0.3;
// In degrees: the tracer takes an object's reflective index as the most that a mirrored ray is
// jittered about each axis.
constexpr double Gloss = 0.1;
// The index outside the ball over the index inside, the way round that CalculateRefraction wants
// it; about 1 / 1.5.
constexpr double AirToGlass = 0.6666;

// TraceRay multiplies the mirrored colour by the specular colour, so a reflectance of 0.3 adds 30
// percent of what the mirror ray sees.
void Polish(PRT_Object_Manager& objects, int id, double reflectance) {
    objects.Specular(id, reflectance * White);
    objects.Reflective(id, true);
    objects.ReflectiveIndex(id, Gloss);
}

void Add(PRT_Light_Manager& lights, const Lamp& lamp) {
    lights.CreateLight(lamp.ID, LightSphere, lamp.Location);
    lights.Radius(lamp.ID, lamp.Radius);
    lights.Intensity(lamp.ID, lamp.Intensity);
}

void Add(PRT_Object_Manager& objects, const Ball& ball) {
    objects.CreateObject(ball.ID, ObjectSphere);
    objects.Position(ball.ID, ball.Center);
    objects.Radius(ball.ID, 1);
    objects.Diffuse(ball.ID, ball.Color);
    if (ball.Surface == FinishGlass) {
        objects.Transparent(ball.ID, true);
        objects.RefractiveIndex(ball.ID, AirToGlass);
    } else {
        Polish(objects, ball.ID, BallReflectance);
    }
}

void Add(PRT_Object_Manager& objects, const Panel& panel) {
    objects.CreateObject(panel.ID, ObjectTriangle);
    objects.Diffuse(panel.ID, White);
    for (int i = 0; i < std::ssize(panel.Vertices); ++i) objects.SetPt(panel.ID, i, panel.Vertices[i]);
    Polish(objects, panel.ID, PanelReflectance);
}

}  // namespace

std::unique_ptr<PRT_RayTracer> MakeDemoTracer() {
    auto tracer = std::make_unique<PRT_RayTracer>(ImageSize, ImageSize);
    tracer->PacketTime = 1;
    // Workers now go by the clock and don't look at PacketSize, so none is set. Pixels claimed
    // within the second are still traced to the end, so a packet can run a little over.
    tracer->TimedPackets = true;
    // The camera stands outside the room. Its line to the focus point crosses the plane of the
    // near wall, y = -10, at z = 5.75, above the wall's top at 4; lower rays meet the wall from
    // behind.
    tracer->Camera({-3, -16, 8});
    tracer->CameraFocusPt({0, 0, 2});
    tracer->CameraFOV(52);
    tracer->ViewMatrix();
    tracer->BGColor(Grey(0));
    tracer->MaxDepth(15);
    tracer->SetAmbient({0, 0, 0});

    for (const Lamp& lamp : Lamps) Add(*tracer->Lights, lamp);
    for (const Ball& ball : Balls) Add(*tracer->Objects, ball);
    for (const Panel& panel : Panels) Add(*tracer->Objects, panel);
    return tracer;
}
