// Reading a file into memory, and replacing one without ever putting it at risk.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "files/common/file_result.h"

/// Judges a file by its first few thousand bytes, or by all of a shorter one.
using StartCheck = FileResult (*)(std::string_view start);

/// Fails for anything but a regular file of less than 2 GiB whose start passes the check.
FileResult ReadWholeFile(const std::string& path, std::string& contents, StartCheck check);

/// Takes the next piece of a file's contents.
using ByteSink = std::function<void(std::string_view)>;
/// Hands all of a file's contents to the sink.
using ByteProducer = std::function<void(const ByteSink&)>;

/// Where a chain of symbolic links leads, whether or not something is there yet: the file that a save
/// replaces.
std::filesystem::path FollowLinks(std::filesystem::path path);

/// Writes what `produce` hands to its sink to a temporary file beside the target, syncs that and renames it
/// over the target. Follows a symbolic link and keeps the target's permissions and access control list. If
/// anything fails, the target is read-only or no regular file, or the program is told to end by SIGINT,
/// SIGTERM or SIGHUP, the folder is left as it was. Another signal that ends the program leaves the target
/// whole, but may leave the temporary file. Saves may be made inside `produce`, on the same thread.
FileResult ReplaceFile(const std::string& path, const ByteProducer& produce);
/// The same for a file that is to be loaded again, so it refuses more than ReadWholeFile takes.
FileResult ReplaceFile(const std::string& path, std::string_view contents);
