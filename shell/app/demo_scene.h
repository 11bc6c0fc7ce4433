// The scene that the render popup shows: five spheres in a walled room, under five lights.
#pragma once

#include <memory>

#include "raytracer/ray_tracer.h"

/// A tracer of 320 x 320 pixels that holds the scene and renders it in packets of one second.
std::unique_ptr<PRT_RayTracer> MakeDemoTracer();
