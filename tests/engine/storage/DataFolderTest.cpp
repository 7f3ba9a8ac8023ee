/*
 * Checks which folder the data goes to and that it gets created. An explicit path beats
 * XDG_DATA_HOME, which beats HOME; a refused name or an uncreatable folder gives nullopt and
 * something in the log. The tests work inside a TempFolder of their own, and EnvScope steers the
 * environment.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

// Sets or clears an environment variable for the test's lifetime.
class EnvScope {
public:
    EnvScope(const char* name, const char* value) : name_(name) {
        if (const char* old = ::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvScope() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Kept as a pointer, so the name must outlive the scope, as the literals here do.
    const char* name_;
    // Empty means the variable was not set before; the destructor then unsets it, since restoring
    // "" would leave it set.
    std::optional<std::string> old_;
};

TEST(DataFolderTest, ResolvesXdgThenHomeAndExplicitWins) {
    TempFolder dir;
    {
        EnvScope xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
        EXPECT_EQ(DataFolder::Resolve("Brevalto"), dir / "xdg/Brevalto");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg/Brevalto"));
        // The trailing slash is dropped from the result.
        EXPECT_EQ(DataFolder::Resolve("Brevalto", dir / "given/"), dir / "given");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "given"));
    }
    // Unset, empty and relative values all count as no XDG_DATA_HOME, so HOME decides.
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        EnvScope xdgScope("XDG_DATA_HOME", xdg);
        EnvScope home("HOME", (dir / "home").c_str());
        EXPECT_EQ(DataFolder::Resolve("Brevalto"), dir / "home/.local/share/Brevalto");
    }
}

TEST(DataFolderTest, RefusesNamesThatLeaveTheDataRoot) {
    TempFolder dir;
    EnvScope xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
    LogCapture log;
    for (const char* name : {"", ".", "..", "../escape", "a/b"})
        EXPECT_EQ(DataFolder::Resolve(name), std::nullopt) << name;
    // "../escape" joined to the xdg folder would land here, beside it.
    EXPECT_FALSE(std::filesystem::exists(dir / "escape"));
    EXPECT_FALSE(log.Lines().empty());
}

TEST(DataFolderTest, UncreatableFolderIsAnError) {
    TempFolder dir;
    ASSERT_TRUE(Files::WriteAtomic(dir / "file", std::string_view("x")));
    LogCapture log;
    // "file" is a regular file, so no folder can be made below it.
    EXPECT_EQ(DataFolder::Resolve("Brevalto", dir / "file/sub"), std::nullopt);
    EXPECT_TRUE(log.Contains(dir / "file/sub"));
}

}  // namespace
}  // namespace engine
