/*
 * Turns a camera into a grid of steps on a view plane, and traces the image in packets on SDL
 * threads. ViewMatrix derives Corner, StepX and StepY, Reset marks every pixel as pending, and
 * RenderScene hands each worker these settings with its own leaf of objects and lights. All
 * threads have ended when RenderScene returns, so the scene and settings can be changed between
 * packets.
 */
#include "raytracer/ray_tracer.h"

#include <SDL_thread.h>

#include <algorithm>
#include <ctime>

namespace {

/// What a worker's thread runs.
int test(void* argument) {
    PRT_Render& worker = *static_cast<PRT_Render*>(argument);
    worker.Claimed = true;
    worker.RenderThread();
    return 1;
}

Matrix44 CameraToWorld(const Vector3& eye, const Vector3& focus) {
    constexpr Vector3 WorldUp{0, 0, 1};
    // The camera looks down its own negative z axis, so its z column points backwards. Looking
    // along +x gives back (-1, 0, 0), up (0, 0, 1) and right (0, -1, 0).
    const Vector3 back = Normalized(eye - focus);
    const Vector3 up = Normalized(WorldUp - Dot(WorldUp, back) * back);
    const Vector3 right = Cross(up, back);

    const std::array columns{right, up, back, eye};
    Matrix44 matrix = VertexOps::IdentMatrix();
    for (int column = 0; column < std::ssize(columns); ++column)
        for (const Axis row : {AxisX, AxisY, AxisZ}) matrix.At(row, column) = columns[column][row];
    return matrix;
}

}  // namespace

PRT_RayTracer::PRT_RayTracer(int width, int height) : PacketSize(height) { Size(width, height); }

void PRT_RayTracer::ViewMatrix() {
    // The view plane is 1 in front of the eye, and reaches this far to each side.
    const float half = std::tan(PlexaraMath::DtoR(FieldOfView) / 2);
    View = CameraToWorld(CameraPos, FocusPos);
    Corner = View * Vector3{-half, half, -1};
    // Subtracting Corner cancels the eye's position and leaves a pure direction. With a field of
    // view of 90°, half is 1 and the plane 2 wide, so an image 200 pixels across has steps of
    // 0.01.
    StepX = (View * Vector3{half, half, -1} - Corner) / Width;
    StepY = (View * Vector3{-half, -half, -1} - Corner) / Height;

    Random = PRT_Random(std::time(nullptr));
    // Each worker draws from a generator of its own, which needs no lock, and the different seeds
    // keep their sequences apart.
    for (PRT_Render& worker : Workers) worker.Random = PRT_Random(Random.Next());
}

void PRT_RayTracer::Reset() {
    constexpr int NoiseLevels = 255;
    for (auto pixel = Image.begin(); pixel != Image.end(); pixel += RenderData::BytesPerPixel) {
        // The remainder is 0 to 254, so the noise never reaches full white.
        const std::uint8_t grey = Random.Next() % NoiseLevels;
        std::ranges::copy(std::array{grey, grey, grey, RenderData::Opaque}, pixel);
    }
    std::ranges::fill(Pending, 1);
    PacketCount = 0;
}

void PRT_RayTracer::Size(int width, int height) {
    Width = width;
    Height = height;
    Pending.resize(std::size_t(width) * height);
    Image.resize(Pending.size() * RenderData::BytesPerPixel);
    // This has to follow the new Width and Height, by which it divides, and precede Reset, whose
    // noise comes from the generator seeded here.
    ViewMatrix();
    Reset();
}

bool PRT_RayTracer::RenderScene() {
    PacketCount = 0;
    PacketStart = std::chrono::steady_clock::now();
    for (int k = 0; k < MaxThreads; ++k) {
        PRT_Render& worker = Workers[k];
        Populate(worker);
        worker.Objects = &Objects->Subs[k];
        worker.Lights = &Lights->Subs[k];
        // The lights read the latest hit from this leaf, so it must be the one that the same
        // worker tests its rays against.
        worker.Lights->Shadows = worker.Objects;
        worker.Claimed = false;
    }

    // A thread that can't be started leaves its pixels to the other one, or to a later packet.
    std::array<SDL_Thread*, MaxThreads> threadHandles{};
    // Out of range counts are brought into it: 0 still starts one thread, and 5 starts two.
    for (int k = 0; k < std::clamp(Threads, 1, MaxThreads); ++k)
        threadHandles[k] = SDL_CreateThread(test, &Workers[k]);
    for (SDL_Thread* thread : threadHandles)
        if (thread) SDL_WaitThread(thread, nullptr);

    // Pixels are claimed in order, so the last one speaks for all.
    return !Pending.back();
}

void PRT_RayTracer::Populate(RenderData& out) {
    out.Width = Width;
    out.Height = Height;
    out.SamplesX = SamplesX;
    out.SamplesY = SamplesY;
    out.StepX = StepX;
    out.StepY = StepY;
    out.PacketSize = PacketSize;
    out.PacketTime = PacketTime;
    out.PacketStart = PacketStart;
    out.TimedPackets = TimedPackets;
    out.DepthLimit = DepthLimit;
    out.CameraPos = CameraPos;
    out.AmbientRGB = AmbientRGB;
    out.Corner = Corner;
    out.Background = Background;
    out.PacketCount = &PacketCount;
    out.Pending = Pending;
    out.Image = Image;
}
