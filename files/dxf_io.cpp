/*
 * Writes the scene as DXF text in two passes over the same list of ids: first a block with the
 * mesh of each object, then an insert that places each block. Lines are gathered in a DxfText and
 * moved to the sink of ReplaceFile, which puts the finished file in place of the old one. Blocks
 * and inserts find each other by a name made from the position in the list, so both passes must
 * use the same list.
 */
#include "files/dxf_io.h"

#include <charconv>
#include <cstdio>
#include <limits>

#include "files/common/whole_file.h"
#include "platform/format.h"

namespace {

/// Lines of a DXF file. They come in pairs: a group code, which says what the next line means, and a value.
class DxfText {
public:
    /// Each item is a line: a word, an integer or a coordinate.
    void Lines(const auto&... items) {
        // Room for the longest possible form of every item and its line end, so that Put needs no
        // check between items.
        char lines[sizeof...(items) * (LongestItem + 1)];
        char* end = lines;
        ((end = Put(end, items), *end++ = '\n'), ...);
        Text.append(lines, end - lines);
    }

    void Position(Point3d p) { Lines("10", p.x, "20", p.y, "30", p.z); }
    void Origin() { Lines("10", "0.0", "20", "0.0", "30", "0.0"); }
    void BeginSection(std::string_view name) { Lines("0", "SECTION", "2", name); }
    void EndSection() { Lines("0", "ENDSEC"); }

    // The sink must be done with the text when it returns, because the buffer is emptied right
    // after.
    void MoveTo(const ByteSink& sink) {
        sink(Text);
        Text.clear();
    }

private:
    static constexpr int Decimals = 6;
    // The largest double has 309 digits before the point, so with a sign, the point and 6 decimals
    // it takes 317 characters. The sum here is 4 + 308 + 6 = 318, as sizeof counts the literal's
    // closing zero.
    static constexpr int LongestItem = sizeof "-1." + std::numeric_limits<double>::max_exponent10 + Decimals;

    // to_chars gives the digits that printf would, in a fraction of the time and in any locale.
    static char* Put(char* at, std::string_view word) { return at + word.copy(at, LongestItem); }
    static char* Put(char* at, int number) { return std::to_chars(at, at + LongestItem, number).ptr; }
    static char* Put(char* at, double number) {
        return std::to_chars(at, at + LongestItem, number, std::chars_format::fixed, Decimals).ptr;
    }

    std::string Text;
};

constexpr std::string_view MeshLayer = "Meshes";
constexpr std::string_view InsertLayer = "1";

// Values of group 70, the flags.
constexpr std::string_view BlockIsReferenced = "64";
constexpr std::string_view PolylineIsPolyface = "64";
constexpr std::string_view VertexIsPoint = "192";
constexpr std::string_view VertexIsFace = "128";

constexpr std::string_view FaceColor = "254";

// Names count from 1: position 0 gives Plane_1.
std::string BlockName(int position) { return Format("Plane_%d", position + 1); }

void ReportProgress(int position) { std::printf("OBJ: %d\n", position); }

void WriteBlock(DxfText& dxf, const std::string& name, const Object_Manager& scene, int id) {
    dxf.Lines("0", "BLOCK", "2", name, "8", MeshLayer, "70", BlockIsReferenced);
    dxf.Origin();
    dxf.Lines("3", name);
    // Groups 71 and 72 are the numbers of vertices and faces, which DXF lets a writer leave inexact.
    dxf.Lines("0", "POLYLINE", "66", "1", "8", MeshLayer, "70", PolylineIsPolyface, "71", "4", "72", "1");

    // Vertices are written relative to this point and the insert moves them back by it: x = 5 with
    // a centre at 2 is stored as 3.
    const Point3d position = scene.GetCOR(id);
    for (const Point3d& p : scene.WCTssPts(id)) {
        dxf.Lines("0", "VERTEX", "8", MeshLayer);
        dxf.Position(p - position);
        dxf.Lines("70", VertexIsPoint);
    }

    // The points are taken to run row by row, with the V direction changing fastest. Fewer than
    // two rows or columns give no faces.
    const int rows = scene.GetTess(id, DirU), columns = scene.GetTess(id, DirV);
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const int first = row * columns + column + 1;  // Vertices count from 1.
            dxf.Lines("0", "VERTEX", "8", MeshLayer, "62", FaceColor);
            dxf.Origin();
            dxf.Lines("70", VertexIsFace);
            // Goes round the cell's corners. With 3 columns, the first cell joins vertices 1, 2, 5
            // and 4.
            dxf.Lines("71", first, "72", first + 1, "73", first + columns + 1, "74", first + columns);
        }
    }
    dxf.Lines("0", "SEQEND", "0", "ENDBLK");
}

void WriteInsert(DxfText& dxf, const std::string& name, Point3d position) {
    // As doubles these are written with decimals, as 1.000000 and 0.000000.
    constexpr double Scale = 1, Rotation = 0;
    dxf.Lines("0", "INSERT", "8", InsertLayer, "2", name);
    dxf.Position(position);
    dxf.Lines("41", Scale, "42", Scale, "43", Scale, "50", Rotation);
}

}  // namespace

FileResult DXF_IO::writeasc(const std::string& path, Object_Manager* scene, MaterialList*) {
    // Comes before the ids, points and centres are read, so that the export sees what it
    // recalculates.
    scene->ReCalcMarked();
    const std::vector<int> ids = scene->GetIDS();
    return ReplaceFile(path, [&](const ByteSink& sink) {
        DxfText dxf;
        dxf.BeginSection("HEADER");
        dxf.EndSection();

        dxf.BeginSection("BLOCKS");
        for (int k = 0; k < std::ssize(ids); ++k) {
            ReportProgress(k);
            WriteBlock(dxf, BlockName(k), *scene, ids[k]);
            // Handing over each block at once keeps the buffer to about one object's text. If a
            // write fails, the loops still run on, but ReplaceFile ignores the later pieces.
            dxf.MoveTo(sink);
        }
        dxf.EndSection();

        dxf.BeginSection("ENTITIES");
        // Running backwards is harmless to the pairing, since k still gives each insert the name
        // of its own block.
        for (int k = std::ssize(ids) - 1; k >= 0; --k) {
            ReportProgress(k);
            WriteInsert(dxf, BlockName(k), scene->GetCOR(ids[k]));
        }
        dxf.EndSection();
        dxf.Lines("0", "EOF");
        dxf.MoveTo(sink);
    });
}

FileResult DXF_IO::readasc(const std::string& path, Object_Manager*, MaterialList*) {
    std::printf("filename: %s\n", path.c_str());
    return Failure("DXF files can't be loaded");
}
