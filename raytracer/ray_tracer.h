// The ray tracer as the rest of the program sees it: a scene, a camera, and an image that fills in by
// packets.
//
// Set the camera and call ViewMatrix, build the scene through Objects and Lights, then call RenderScene until
// it returns true. Reset starts the picture again.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/math/vertex_ops.h"
#include "raytracer/render.h"

using Matrix44 = Matrix4;

class PRT_RayTracer {
public:
    static constexpr int MaxThreads = 2;

    const std::unique_ptr<PRT_Object_Manager> Objects = std::make_unique<PRT_Object_Manager>(MaxThreads);
    const std::unique_ptr<PRT_Light_Manager> Lights = std::make_unique<PRT_Light_Manager>(MaxThreads);

    int Threads = MaxThreads;
    bool TimedPackets = false;  ///< A packet ends after PacketTime seconds, rather than PacketSize pixels.
    int PacketSize;             ///< One column at first.
    float PacketTime = 1;
    int SamplesX = 1, SamplesY = 1;  ///< The grid of rays through each pixel.

    int Width, Height;                ///< Changed only by Size.
    std::vector<std::uint8_t> Image;  ///< RGBA, bottom row first. Pixels not yet traced are grey noise.

    PRT_RayTracer(int width, int height);

    /// The camera's setters take effect with the next ViewMatrix.
    void Camera(Vector3 position) { CameraPos = position; }
    /// The z axis is up, so the focus must not be straight above or below the camera.
    void CameraFocusPt(Vector3 position) { FocusPos = position; }
    /// Both across and down, whatever the shape of the image.
    void CameraFOV(int degrees) { FieldOfView = degrees; }
    void ViewMatrix();

    /// How often a ray may be mirrored or refracted; negative for no limit but PRT_Render::DeepestRay.
    void MaxDepth(int depth) { DepthLimit = depth; }
    void BGColor(Rgb color) { Background = color; }
    void SetAmbient(Vector3 color) { AmbientRGB = color; }

    /// Turns the image into noise, with every pixel still to be traced.
    void Reset();
    /// Starts a new image of that size.
    void Size(int width, int height);

    /// Traces one packet and waits for it. True once the image is complete.
    bool RenderScene();
    /// Copies the settings that all workers have in common.
    void Populate(RenderData& out);

private:
    int FieldOfView = 0;
    int DepthLimit = 0;
    Rgb Background{};
    Vector3 CameraPos, FocusPos, AmbientRGB;
    Matrix44 View = VertexOps::IdentMatrix();  ///< From the camera to the world.
    Vector3 Corner;                            ///< The top left of the view plane, in the world.
    Vector3 StepX, StepY;                      ///< One pixel to the right and one down, on that plane.

    /// 1 for a pixel that no worker has claimed. Column x, row y from the top, is at x * Height + y.
    std::vector<std::uint8_t> Pending;
    int PacketCount = 0;
    std::chrono::steady_clock::time_point PacketStart;
    PRT_Random Random;
    std::array<PRT_Render, MaxThreads> Workers;
};
