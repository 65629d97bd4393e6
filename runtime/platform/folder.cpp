/*
 * Maps each folder to a fixed label; a value outside the enumerators gets "?".
 */
#include "runtime/platform/folder.h"

namespace pebble {

const char* folderLabel(Folder folder) {
    switch (folder) {
        case Folder::Resource: return "resource";
        case Folder::Documents: return "documents";
        case Folder::Caches: return "caches";
        case Folder::Temporary: return "tmp";
    }
    return "?";
}

}  // namespace pebble
