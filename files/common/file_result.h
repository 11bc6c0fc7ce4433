// How a load or a save ended.
#pragma once

#include <string>
#include <utility>

/// True on success, which is what `{}` is.
struct [[nodiscard]] FileResult {
    std::string Reason;  ///< Why it failed: one short line that doesn't name the file. Empty on success.

    explicit operator bool() const { return Reason.empty(); }
};

inline FileResult Failure(std::string reason) { return {std::move(reason)}; }
