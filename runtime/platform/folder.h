#pragma once
// The four folders the app reaches. Only the resource folder ships with the program; the others
// belong to the user and are made on first use.
namespace pebble {

enum class Folder { Resource, Documents, Caches, Temporary };

// A short name for console lines ("resource", "documents", "caches", "tmp").
const char* folderLabel(Folder folder);

}  // namespace pebble
