// As much of a 3DM file as Plexara cares about, as plain records, and the way from bytes to them and back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/3dm/nurbs_3dm.h"
#include "files/common/byte_stream.h"

struct Attributes3dm {
    static constexpr int NoMaterial = -1;

    std::string Name;
    int MaterialIndex = NoMaterial;
};

struct Object3dm {
    Nurbs3dm Geometry;
    Attributes3dm Attributes;
};

struct Archive3dm {
    std::vector<MaterialRecord> Materials;  ///< The ID of each is its material index.
    std::vector<Object3dm> Objects;
};

/// Whether the first bytes of a file are those of an archive that can be read.
FileResult CheckArchiveStart(std::string_view start);

/// Reads versions 2 to 8, up to the first damage. Each NURBS segment of a poly-curve and each NURBS face of a
/// B-rep becomes an object; other geometry is skipped. Texts keep the low byte of each character.
Archive3dm ReadArchive(ByteReader file);

/// Writes version 2.
void WriteArchive(ByteWriter& file, const Archive3dm& archive, std::string_view notes);
