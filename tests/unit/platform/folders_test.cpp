/*
 * Checks how resolveFolderRoots turns the options, a program folder and environment variables into
 * documents, caches, temporary and resource paths. The environment is a map wrapped in a lambda by
 * envOf, so neither test depends on the machine it runs on. Paths are compared as plain strings
 * and no folder is made here.
 */
#include <map>

#include <gtest/gtest.h>

#include "backend/desktop/desktop_folders.h"

namespace pebble {
namespace {

// The map is captured by value, so the lookup can outlive the argument. A missing name gives
// nullopt, while a name set to "" gives an empty string.
EnvLookup envOf(std::map<std::string, std::string> vars) {
    return [vars](const std::string& name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

TEST(FolderRoots, DataDirHoldsAllThreeUserFolders) {
    Options o;
    o.dataDir = "/srv/run1/";
    // HOME and XDG_DATA_HOME are set here to show that dataDir wins over both. Its trailing slash
    // must not be doubled in the results.
    auto r = resolveFolderRoots(o, "/opt/pebble", envOf({{"HOME", "/home/kid"}, {"XDG_DATA_HOME", "/x"}}));
    EXPECT_EQ(r.documents, "/srv/run1/documents");
    EXPECT_EQ(r.caches, "/srv/run1/caches");
    EXPECT_EQ(r.temporary, "/srv/run1/tmp");
    EXPECT_EQ(r.resource, "/opt/pebble/resources");

    // dataDir is still set, so this shows the resource folder is chosen independently of it.
    o.resourcesDir = "/data/res";
    EXPECT_EQ(resolveFolderRoots(o, "/opt/pebble", envOf({})).resource, "/data/res");
}

TEST(FolderRoots, XdgFoldersAndTheirFallbacks) {
    Options o;
    auto set = resolveFolderRoots(o, "/opt/p",
                                  envOf({{"HOME", "/home/kid"},
                                         {"XDG_DATA_HOME", "/d"},
                                         {"XDG_CACHE_HOME", "/c/"},
                                         {"XDG_RUNTIME_DIR", "/run/user/1000"}}));
    EXPECT_EQ(set.documents, "/d/pebblehop/documents");
    EXPECT_EQ(set.caches, "/c/pebblehop");
    EXPECT_EQ(set.temporary, "/run/user/1000/pebblehop");

    // Unset or relative XDG values fall back to the home folder.
    auto fallback = resolveFolderRoots(
        o, "/opt/p", envOf({{"HOME", "/home/kid"}, {"XDG_DATA_HOME", "rel/data"}, {"XDG_CACHE_HOME", ""}}));
    EXPECT_EQ(fallback.documents, "/home/kid/.local/share/pebblehop/documents");
    EXPECT_EQ(fallback.caches, "/home/kid/.cache/pebblehop");
    // With no XDG_RUNTIME_DIR, temporary files go to a tmp folder inside the caches folder.
    EXPECT_EQ(fallback.temporary, "/home/kid/.cache/pebblehop/tmp");
}

}  // namespace
}  // namespace pebble
