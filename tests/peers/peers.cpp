/*
 * Runs a script in its own interpreter for each file and parses what it prints. Answer collects
 * the whole output and checks the exit status before a single value is read. The functions below
 * then take the values in the order in which the script prints them, with a count ahead of each
 * list whose length varies, so a change to that order must be made on both sides.
 */
#include "tests/peers/peers.h"

#include <cstdio>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "platform/format.h"

namespace {

/// What a script prints.
class Answer {
public:
    Answer(const char* interpreter, const char* script, const std::string& path,
           const std::string& rest = "") {
        // The path is quoted for the shell, but the rest goes in bare, so that it can carry
        // several arguments; whoever passes it does the quoting.
        const std::string command =
            Format("%s '%s/%s' '%s' %s", interpreter, PEERS_FOLDER, script, path.c_str(), rest.c_str());
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) throw std::runtime_error("can't start: " + command);
        char buffer[BUFSIZ];
        while (const std::size_t size = std::fread(buffer, 1, sizeof buffer, pipe)) Words.write(buffer, size);
        if (pclose(pipe) != 0) throw std::runtime_error("failed: " + command);
        // From here on, a missing or malformed value throws instead of passing for a zero.
        Words.exceptions(std::ios::failbit);
    }

    template <class Value = int>
    Value Next() {
        Value value;
        Words >> value;
        return value;
    }

    std::string Text() {
        std::string text;
        // A text in double quotes may hold blanks; without quotes, only one word is taken.
        Words >> std::quoted(text);
        return text;
    }

    // Braces evaluate their items from left to right, which the arguments of an ordinary call
    // wouldn't.
    Point3d Point() { return {Next<double>(), Next<double>(), Next<double>()}; }
    Rgb Color() { return {std::uint8_t(Next()), std::uint8_t(Next()), std::uint8_t(Next())}; }

private:
    std::stringstream Words;
};

}  // namespace

std::vector<PeerMesh> PeerReadDxf(const std::string& path) {
    // The system's own Python is the one that sees the system's ezdxf.
    Answer answer("/usr/bin/python3", "read_dxf.py", path);
    std::vector<PeerMesh> meshes(answer.Next());
    for (PeerMesh& mesh : meshes) {
        mesh.Block = answer.Text();
        mesh.Vertices.resize(answer.Next());
        for (Point3d& vertex : mesh.Vertices) vertex = answer.Point();
        mesh.Faces.resize(answer.Next());
        for (auto& face : mesh.Faces) face = {answer.Next(), answer.Next(), answer.Next(), answer.Next()};
    }
    return meshes;
}

PeerModel PeerRead3dm(const std::string& path, int samples) {
    Answer answer("node", "read_3dm.js", path, std::to_string(samples));
    PeerModel model{answer.Next(), answer.Text(), {}, {}};
    model.Materials.resize(answer.Next());
    for (PeerMaterial& material : model.Materials) material = {answer.Text(), answer.Color(), answer.Color()};

    model.Objects.resize(answer.Next());
    for (PeerObject& object : model.Objects) {
        object = {answer.Text(), answer.Next(), answer.Next<bool>(), {}, {}};
        object.Directions.resize(answer.Next());
        for (PeerDirection& direction : object.Directions)
            direction = {answer.Next(), answer.Next(), answer.Next<bool>()};
        // A curve needs samples x samples points too, or the values after it would be read out of
        // step.
        object.Grid.resize(samples * samples);
        for (Point3d& point : object.Grid) point = answer.Point();
    }
    return model;
}

void PeerWrite3dm(const std::string& path, int version, const std::string& names,
                  const std::string& material) {
    // The constructor does all the work and throws on failure; the output isn't read.
    Answer("node", "write_3dm.js", path, Format("%d '%s' %s", version, material.c_str(), names.c_str()));
}
