#pragma once
// Which build of the game this is: the project version from CMakeLists.txt, and the commit it was
// built from when built from a git checkout. The values are written at build time.

#include <string>
#include <string_view>

namespace app {

std::string_view ProjectVersion();  // "0.1.0"
std::string_view SourceCommit();    // "732f718c4d", "732f718c4d-modified", or empty

// "lakeside 0.1.0 (commit 732f718c4d)", or "lakeside 0.1.0" without a commit.
std::string VersionLine();

}  // namespace app
