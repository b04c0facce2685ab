#pragma once
// Where the authored content is read from when --content names no folder.

#include <filesystem>

namespace app {

// An installed game keeps its content under its own prefix: <prefix>/bin/lakeside reads
// <prefix>/share/lakeside/content. An executable in a build folder has nothing there and reads the
// checkout's content/ it was built from. When neither folder exists the installed one is
// returned, so that the error names the place the content belongs.
std::filesystem::path FindContentDir(const std::filesystem::path& executable,
                                     const std::filesystem::path& checkoutContent);

// The running executable with its links resolved; empty where the system does not say.
std::filesystem::path RunningExecutable();

// FindContentDir for the running executable and the checkout of this build.
std::filesystem::path DefaultContentDir();

}  // namespace app
