#include "host/desktop/desktop_outlets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "harness/temp_folder.h"

namespace zorbel {
namespace {

/// The only programs to be found are those in a folder of its own.
class DesktopLinks : public testing::Test {
protected:
    DesktopLinks() { setenv("PATH", folder.path().c_str(), 1); }
    ~DesktopLinks() override { setenv("PATH", path_.c_str(), 1); }

    TempFolder folder;

private:
    const std::string path_ = std::getenv("PATH");
};

TEST_F(DesktopLinks, FailWithoutAHandlerAndReachOneUntouchedWithoutWaitingForIt) {
    const std::string url = "https://site.example/a b;$(c)";
    EXPECT_THROW(desktopOutlets().openUrl(url), std::runtime_error);

    // The handler cannot end before the pipe is read, which is only after the call has returned.
    const auto pipe = folder.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    folder.write("xdg-open", "#!/bin/sh\necho \"$1\" >\"$PATH/pipe\"\n");
    std::filesystem::permissions(folder.path() / "xdg-open", std::filesystem::perms::owner_all);
    // Nothing else reaches the handler, which would open a local file, or read a dash as an option.
    for (const char* refused : {"file:///etc/passwd", "/etc/passwd", "-a", "--help", "https://"})
        EXPECT_THROW(desktopOutlets().openUrl(refused), std::runtime_error) << refused;
    desktopOutlets().openUrl(url);

    std::string received;
    std::getline(std::ifstream{pipe}, received);
    EXPECT_EQ(received, url);
}

}  // namespace
}  // namespace zorbel
