// A worker of the ray tracer: it takes pending pixels and follows their rays through its copy of the scene.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

#include "core/math/rgb.h"
#include "raytracer/light_manager.h"

/// One worker's copy of the tracer's settings, good for one packet.
struct RenderData {
    static constexpr int BytesPerPixel = 4;
    static constexpr std::uint8_t Opaque = 255;

    bool Claimed = false;  ///< A thread has taken up this worker.
    int Width = 0, Height = 0;
    int SamplesX = 1, SamplesY = 1;
    Vector3 StepX, StepY;
    int PacketSize = 0;
    float PacketTime = 0;
    std::chrono::steady_clock::time_point PacketStart;
    bool TimedPackets = false;
    int DepthLimit = 0;
    Vector3 CameraPos, AmbientRGB, Corner;
    Rgb Background{};

    // Shared with the other worker. The first two are only touched atomically; a pixel of the image belongs
    // to the worker that cleared its pending byte.
    int* PacketCount = nullptr;
    std::span<std::uint8_t> Pending;
    std::span<std::uint8_t> Image;

    PRT_Object_Manager* Objects = nullptr;
    PRT_Light_Manager* Lights = nullptr;
};

class alignas(CacheLine) PRT_Render : public RenderData {
public:
    /// No ray is followed deeper than this, whatever DepthLimit says: two facing mirrors would otherwise use
    /// up the stack.
    static constexpr int DeepestRay = 1000;

    PRT_Random Random;

    // Pixels (render_pixels.cpp).

    /// Traces pending pixels, column by column from the top left, until the packet or the image is finished.
    void RenderThread();

    // Rays (render_rays.cpp).

    /// The colour seen along a ray, at most 1 in each channel. A ray from the eye has depth 0.
    Vector3 TraceRay(const Vector3& origin, const Vector3& dir, int depth);
    /// The mirror direction, jittered by up to `gloss` degrees about each axis.
    Vector3 CalculateReflection(const Vector3& normal, const Vector3& dir, double gloss);
    /// Snell's law, with `eta` the index behind over the index ahead. Nothing on total internal reflection.
    static std::optional<Vector3> CalculateRefraction(const Vector3& normal, const Vector3& dir, double eta);

private:
    bool ClaimPixel(int& cursor);
    bool EnterPacket();
    Vector3 SamplePixel(int x, int y);
    void WritePixel(int x, int y, const Vector3& color);

    Vector3 TraceRefraction(const Vector3& point, const Vector3& normal, const Vector3& dir, double eta,
                            int depth);
};
