// A worker's share of a packet: claiming pixels, sampling them and writing them.
#include <algorithm>
#include <atomic>

#include "raytracer/render.h"

namespace {

/// A worker claims enough pixels in a row for this many rays before it traces them. Taking turns after every
/// cheap pixel, the workers would spend a sixth of their time passing the pending map between their caches.
constexpr int RaysPerRun = 32;

/// A channel that is not a number comes out black.
std::uint8_t ToByte(double channel) { return channel > 0 ? std::min(channel, 1.0) * FullChannel : 0; }

}  // namespace

void PRT_Render::RenderThread() {
    const int runLength = std::max(RaysPerRun / (SamplesX * SamplesY), 1);
    std::array<int, RaysPerRun> run;
    int cursor = 0, claimed;
    do {
        for (claimed = 0; claimed < runLength && ClaimPixel(cursor); ++claimed) run[claimed] = cursor++;
        for (const int pixel : std::span(run).first(claimed)) {
            const int x = pixel / Height, y = pixel % Height;
            WritePixel(x, y, SamplePixel(x, y));
        }
    } while (claimed == runLength);
}

/// Moves `cursor` on to the next pending pixel and takes it, if there is one and the packet has room for it.
bool PRT_Render::ClaimPixel(int& cursor) {
    if (!EnterPacket()) return false;
    for (; cursor < std::ssize(Pending); ++cursor) {
        const std::atomic_ref pending(Pending[cursor]);
        if (pending && pending.exchange(0)) return true;
    }
    if (!TimedPackets) --std::atomic_ref(*PacketCount);
    return false;
}

/// Whether the packet has room for one more pixel. In a counted packet, that room is then taken.
bool PRT_Render::EnterPacket() {
    if (TimedPackets)
        return std::chrono::steady_clock::now() - PacketStart <= std::chrono::duration<double>(PacketTime);

    const std::atomic_ref count(*PacketCount);
    for (int taken = count; taken < PacketSize;)
        if (count.compare_exchange_weak(taken, taken + 1)) return true;
    return false;
}

/// The mean colour over a regular grid of rays through the pixel.
Vector3 PRT_Render::SamplePixel(int x, int y) {
    Vector3 sum;
    for (int row = 0; row < SamplesY; ++row) {
        for (int column = 0; column < SamplesX; ++column) {
            const Vector3 target =
                Corner + (x + (column + 0.5) / SamplesX) * StepX + (y + (row + 0.5) / SamplesY) * StepY;
            sum += TraceRay(CameraPos, Normalized(target - CameraPos), 0);
        }
    }
    return sum / (SamplesX * SamplesY);
}

void PRT_Render::WritePixel(int x, int y, const Vector3& color) {
    const std::array rgba{ToByte(color.x), ToByte(color.y), ToByte(color.z), Opaque};
    std::ranges::copy(rgba, &Image[((Height - 1 - y) * Width + x) * BytesPerPixel]);
}
