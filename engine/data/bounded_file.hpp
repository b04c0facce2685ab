#pragma once
// Reading a whole file that someone else wrote (content, art) without trusting it: only a
// regular file is read, and never more than a limit, so a link to /dev/zero or a file of
// gigabytes costs a refusal, not the memory of the machine.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

struct BoundedFile {
  std::optional<std::string> bytes;  // the whole file, when it could be read
  std::string error;                 // otherwise why not: "is not a regular file", ...
};

// The whole of `path` when it is a regular file (links followed) of at most `limit` bytes.
BoundedFile ReadBoundedFile(const std::filesystem::path& path, std::size_t limit);

// "1 MiB", "64 KiB", "300 bytes": a limit as the messages state it.
std::string ByteSizeText(std::size_t bytes);

}  // namespace eng
