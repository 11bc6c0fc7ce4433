// How a load or a save ended.
#pragma once

#include <string>
#include <utility>

/// True on success, which is what `{}` is.
struct [[nodiscard]] FileResult {
    std::string Reason;  ///< Why it failed: one short line that doesn't name the file. Empty on success.
    std::string Note;    ///< On success, what the file couldn't keep, in a line that says what was done.

    explicit operator bool() const { return Reason.empty(); }
};

inline FileResult Failure(std::string reason) { return {std::move(reason), {}}; }
