#pragma once
// Makes an emitter from a description resource and keeps it emitting, on a timer of the scope
// that owns it, from when it stands in a group for as long as it does: removing it, or ending
// the scope, stops it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/scope.h"
#include "runtime/display/display.h"

namespace pebble {

// Reads a resource's text; nullopt when it cannot be read.
using ResourceReader = std::function<std::optional<std::string>(const std::string& path)>;

class FileSystem;

// Reads the description from the resource folder of `files` (none: it cannot be read), and
// measures its particle's picture with `media`. A missing or bad description makes an emitter
// that emits nothing, with one console line saying why.
std::shared_ptr<Emitter> newEmitter(Media& media, FileSystem* files, Group* parent,
                                    const std::string& descriptionResourcePath, Scope& scope);
std::shared_ptr<Emitter> newEmitter(Media& media, Group* parent, const std::string& descriptionResourcePath,
                                    Scope& scope, const ResourceReader& read);

}  // namespace pebble
