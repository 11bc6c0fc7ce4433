// What the tests of the file formats share.
#pragma once

#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <type_traits>

#include "tests/files/scene.h"
#include "tests/support/geometry.h"
#include "tests/support/temp_folder.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline void PrintTo(const FileResult& result, std::ostream* out) { *out << '"' << result.Reason << '"'; }

MATCHER(Succeeds, "") { return bool(arg); }
MATCHER_P(FailsWith, words, "") { return !arg && arg.Reason.find(words) != std::string::npos; }

/// Numbers, codes and strings back to back, for laying out files by hand. `Swapped` reverses each number's
/// bytes. A code takes the bytes of its underlying type, not one character.
template <bool Swapped = false>
std::string Packed(const auto&... items) {
    std::string bytes;
    const auto append = [&]<class Item>(const Item& item) {
        if constexpr (std::is_arithmetic_v<Item> || std::is_enum_v<Item>) {
            char raw[sizeof item];
            std::memcpy(raw, &item, sizeof item);
            for (std::size_t i = 0; i < sizeof item; ++i) bytes += raw[Swapped ? sizeof item - 1 - i : i];
        } else {
            bytes += item;
        }
    };
    (append(items), ...);
    return bytes;
}

inline std::string Patched(std::string bytes, std::size_t offset, const auto&... items) {
    const std::string patch = Packed(items...);
    return bytes.replace(offset, patch.size(), patch);
}

inline std::vector<Point3d> WorldGrid(Scene& scene, int id) {
    scene.ReCalcMarked();
    const auto grid = scene.WCTssPts(id);
    return {grid.begin(), grid.end()};
}

inline std::vector<double> KnotsOf(const Scene& scene, int id, Direction dir) {
    std::vector<double> knots(scene.Length(id, dir) + scene.Order(id, dir));
    for (int k = 0; k < std::ssize(knots); ++k) knots[k] = scene.Knot(id, k, dir);
    return knots;
}

/// A test with a file of its own.
template <FileType Type>
class FormatTest : public testing::Test {
protected:
    FileResult Load(Scene& scene, std::string_view bytes) {
        WriteFile(Path, bytes);
        return scene.Open(Path, Type);
    }

    std::string Saved(Scene& scene) {
        EXPECT_THAT(scene.Save(Path, Type), Succeeds());
        return FileContents(Path);
    }

    const TempFolder Folder;
    const std::string Path = Folder / "scene";
};
