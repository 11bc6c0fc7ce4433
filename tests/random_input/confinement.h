// Keeps the program's loading and saving inside one folder, whatever path a random user comes up with.
//
// It stands between the program and the functions through which it reads and writes every scene file. The
// linker puts it there, so it needs no privilege and nothing of the kernel, and it can't be switched off.
#pragma once

#include <filesystem>

/// While it lives, the files directly in `folder` can be loaded and saved. At all other times none can.
class Confinement {
public:
    explicit Confinement(const std::filesystem::path& folder);
    ~Confinement();
    Confinement(const Confinement&) = delete;
    Confinement& operator=(const Confinement&) = delete;

    /// How many files the program has written so far.
    static int Saves();
    /// Tries to save a file of every format in some other folder. True if that leaves no trace.
    static bool Holds();
};
