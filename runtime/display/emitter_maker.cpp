#include "runtime/display/emitter_maker.h"

#include "runtime/core/trace.h"
#include "runtime/display/emitter_simulation.h"
#include "runtime/platform/file_system.h"

namespace pebble {
namespace {

// Without a size of its own the texture is drawn this big (content units) at scale 1.
constexpr double kFallbackTextureSize = 16;

struct Ticker {
    EmitterSimulation simulation;
    std::weak_ptr<Emitter> emitter;
    TimerHandle timer;
    double last = 0;
    bool placed = false;
};

}  // namespace

std::shared_ptr<Emitter> newEmitter(Media& media, FileSystem* files, Group* parent,
                                    const std::string& descriptionResourcePath, Scope& scope) {
    return newEmitter(media, parent, descriptionResourcePath, scope, [files](const std::string& path) -> std::optional<std::string> {
        if (!files) return std::nullopt;
        return files->read(Folder::Resource, path);
    });
}

std::shared_ptr<Emitter> newEmitter(Media& media, Group* parent, const std::string& descriptionResourcePath,
                                    Scope& scope, const ResourceReader& read) {
    auto e = std::make_shared<Emitter>();
    e->textureW = e->textureH = kFallbackTextureSize;
    if (parent) parent->insert(e);

    std::optional<std::string> text = read ? read(descriptionResourcePath) : std::nullopt;
    if (!text) {
        consoleLine("emitter: " + descriptionResourcePath + " cannot be read; it emits nothing");
        return e;
    }
    std::string error;
    auto description = parseEmitterDescription(*text, error);
    if (!description) {
        consoleLine("emitter: " + descriptionResourcePath + ": " + error + "; it emits nothing");
        return e;
    }
    e->texture = description->texture;
    if (auto size = media.imageSize(e->texture, Folder::Resource)) {
        e->textureW = size->first;
        e->textureH = size->second;
    } else {
        consoleLine("emitter: texture " + e->texture + " is missing");
    }

    auto ticker = std::make_shared<Ticker>(Ticker{EmitterSimulation(std::move(*description)), e, {}, scope.loop().now()});
    ticker->placed = e->parent() != nullptr;
    Scope* owner = &scope;
    // Frames sample the tree 30 times a second; stepping at the same rate keeps every frame fresh.
    ticker->timer = scope.every(Loop::kFrameMs, 0, [ticker, owner](int) {
        auto em = ticker->emitter.lock();
        if (em && em->parent()) ticker->placed = true;
        if (!em || (ticker->placed && !em->parent())) {
            owner->cancel(ticker->timer);  // removed: it stops for good
            return;
        }
        double now = owner->loop().now();
        if (!ticker->placed) {
            ticker->last = now;  // not yet in a group: it starts when it is put in one
            return;
        }
        ticker->simulation.step(now - ticker->last);
        ticker->last = now;
        ticker->simulation.copyTo(em->particles);
    });
    return e;
}

}  // namespace pebble
