/*
 * Checks that the data folder is found through the user database when the environment names
 * neither a data folder nor a home.
 */
#include "UserFolders.h"

#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace {

/// Takes a variable out of the environment while it lives.
class Unset {
public:
    explicit Unset(const char* name) : name_(name)
    {
        // The value is copied before unsetenv, which may end the life of the text that getenv
        // points to. A variable that was not set stays unset afterwards.
        if (const char* value = std::getenv(name))
            value_ = value;
        unsetenv(name);
    }
    ~Unset()
    {
        if (value_)
            setenv(name_, value_->c_str(), true);
    }
    Unset(const Unset&) = delete;
    Unset& operator=(const Unset&) = delete;

private:
    const char* name_;
    std::optional<std::string> value_;
};

TEST(UserFoldersTest, WithoutHomeInTheEnvironmentTheHomeFolderComesFromTheUserDatabase)
{
    const Unset data("XDG_DATA_HOME");
    const Unset home("HOME");
    EXPECT_EQ(usersDataFolder(), std::string(getpwuid(getuid())->pw_dir) + "/.local/share/coral-clinic");
}

} // namespace
