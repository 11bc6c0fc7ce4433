// The command that the user runs: it tells the loader where the libraries are, and becomes the main program.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr char MainProgram[] = "./.plexarabin";

/// The lib folder beside the program, the user's libraries, the system's, and the current directory.
std::string LibraryPath() {
    std::string path = "$ORIGIN/lib:";
    if (const char* chosen = std::getenv("LD_LIBRARY_PATH"); chosen && *chosen)
        path += std::string(chosen) + ':';
    if (const char* home = std::getenv("HOME")) path += std::string(home) + "/.local/lib:";
    return path + SYSTEM_LIBRARIES ":.";
}

}  // namespace

int main(int argc, char** argv) {
    setenv("LD_LIBRARY_PATH", LibraryPath().c_str(), /*overwrite=*/true);

    // At most three arguments are passed on. The first null ends the list.
    const auto argument = [&](int index) -> const char* { return index < argc ? argv[index] : nullptr; };
    const int failure = execlp(MainProgram, MainProgram, argument(1), argument(2), argument(3), nullptr);
    std::fprintf(stderr, "Can't start %s: %s\n", MainProgram, std::strerror(errno));
    return failure;
}
