// A scene manager with its materials, as the file functions want them.
#pragma once

#include "files/file_io.h"

struct Scene : Object_Manager {
    MaterialList Palette;

    Scene() : Object_Manager(&Palette) {}

    FileResult Save(const std::string& path, FileType type) {
        return FileIO::SaveFile(path, this, &Palette, type);
    }
    FileResult Open(const std::string& path, FileType type) {
        return FileIO::OpenFile(path, this, &Palette, type);
    }

    int AddMaterial(std::string_view name, Rgb diffuse, Rgb specular) {
        const int id = Palette.Create(name);
        Palette.Diff(id) = diffuse;
        Palette.Spec(id) = specular;
        return id;
    }

    /// A primitive that is moved, turned and scaled, each in a way of its own.
    int AddPlaced(PrimitiveCode code) {
        const int id = CreatePrimitive(code);
        const float n = int(code) + 1;
        UpdateName(id, "object " + std::to_string(id));
        UpdateCOR(id, n, -2 * n, 0.5f);
        UpdateROT(id, 10 * n, 25, -40);
        UpdateSIZ(id, 1.5f, 0.25f * n, 2);
        return id;
    }
};
