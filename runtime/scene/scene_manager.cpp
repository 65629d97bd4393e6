/*
 * Moves the stage from scene to scene and runs one overlay above, sending each scene its create,
 * show, hide and destroy events. A go-to sends the Will events at once, starts the tweens and sets
 * a timer; finishChange then puts the views in their final state and sends the Did events.
 * Overlays follow a similar path with their own scope and timer. Handlers may call back into the
 * manager, so scenes are looked up or compared again after such calls, and removed scenes wait in
 * the graveyard until the loop frees them.
 */
#include "runtime/scene/scene_manager.h"

#include "runtime/core/trace.h"

namespace pebble {

const char* effectName(Effect e) {
    switch (e) {
        case Effect::None: return "none";
        case Effect::Fade: return "fade";
        case Effect::SlideLeft: return "slideLeft";
        case Effect::SlideRight: return "slideRight";
    }
    return "none";
}

namespace {
const char* phaseText(ScenePhase p) { return p == ScenePhase::Will ? "will" : "did"; }

void report(const char* ev, const std::string& name) { Trace::emit(ev, {{"name", name}}); }
void report(const char* ev, const std::string& name, ScenePhase p) {
    Trace::emit(ev, {{"name", name}, {"phase", phaseText(p)}});
}
}  // namespace

SceneManager::SceneManager(Loop& loop, Stage& stage) : loop_(loop), stage_(stage), scope_(loop, "scenes"), overlayScope_(loop, "overlay") {}

SceneManager::~SceneManager() {
    // Pending timers and tweens refer to this object and to scene views, so they are cancelled
    // before the scenes are destroyed.
    scope_.cancelAll();
    overlayScope_.cancelAll();
    overlayScene_.reset();
    loaded_.clear();
    graveyard_.clear();
}

void SceneManager::registerScene(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

Scene* SceneManager::find(const std::string& name) const {
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second.get();
}

Json SceneManager::variable(const std::string& name) const {
    auto it = variables_.find(name);
    return it == variables_.end() ? Json() : it->second;
}

// Returns the loaded scene or builds one. The name must be registered, as at() throws otherwise;
// gotoScene checks this first. View, scope and manager are set only after the factory returns, so
// a scene can use them from create on, not in its constructor.
Scene* SceneManager::load(const std::string& name) {
    if (Scene* s = find(name)) return s;
    auto s = factories_.at(name)();
    s->name_ = name;
    s->manager_ = this;
    s->view_ = std::make_shared<Group>();
    s->scope_ = std::make_unique<Scope>(loop_, name);
    Scene* raw = s.get();
    loaded_[name] = std::move(s);
    return raw;
}

void SceneManager::discard(std::unique_ptr<Scene> s) {
    // The scene may be running one of its own handlers right now: let it go once that returns.
    graveyard_.push_back(std::move(s));
    loop_.at(loop_.now(), [this] { graveyard_.clear(); });
}

void SceneManager::gotoScene(std::string name, SceneChange change) {
    Trace::emit("scene.goto", {{"name", name}, {"effect", effectName(change.effect)}, {"time", change.time}});
    if (!isRegistered(name)) {
        consoleLine("Scene \"" + name + "\" is not available; staying on \"" + current_ + "\"");
        return;
    }
    // A running change is settled first, so its Did events come before anything of the new one.
    // With A to B still fading, a go-to C first sends B its show Did, then starts B to C.
    if (changing_) finishChange();
    // The loaded test matters because removeScene leaves current_ as it is: a go-to to a removed
    // current scene must pass here to build it again.
    if (name == current_ && isLoaded(name)) {
        closeOverlayNow();
        return;
    }
    closeOverlayNow();

    // There is no scene to leave on the first go-to, when the current scene is entered again after
    // removal, or when it has been removed in the meantime.
    Scene* from = (!current_.empty() && current_ != name) ? find(current_) : nullptr;
    if (current_ != name) previous_ = current_;
    current_ = name;

    SceneEvent ev;
    ev.params = change.params;
    Scene* to = load(name);
    if (!to->created_) {
        // Marked before the call, so entering the scene again from inside its own create does not
        // run create twice.
        to->created_ = true;
        report("scene.create", name);
        to->create(ev);
        if (find(name) != to) return;  // removed during its own create
    }
    Group* layer = stage_.sceneLayer();
    layer->insert(to->view_);
    to->view_->visible = true;
    to->view_->alpha = 1;
    to->view_->x = 0;
    to->view_->y = 0;

    ev.phase = ScenePhase::Will;
    report("scene.show", name, ScenePhase::Will);
    to->show(ev);
    // The new scene's handlers may have removed the old one. Its pointer can still be read here
    // because discard delays the release, but it gets no hide unless it is still the loaded scene.
    if (from && find(from->name_) == from) {
        report("scene.hide", from->name_, ScenePhase::Will);
        from->hide(ev);
    }

    changing_ = true;
    // Names are kept instead of pointers, since either scene may be removed before the change
    // ends; finishChange looks them up again.
    changeFrom_ = from ? from->name_ : std::string();
    changeTo_ = name;
    change_ = change;
    // Effect::None ignores the given time, and a negative time counts as 0.
    double t = change.effect == Effect::None ? 0 : std::max(0.0, change.time);
    double w = stage_.contentWidth();
    Scene* fromNow = changeFrom_.empty() ? nullptr : find(changeFrom_);
    Scene* toNow = find(name);
    if (t > 0 && toNow) {
        // Weak pointers let a removed scene's view go even while a tween still targets it.
        std::weak_ptr<TweenTarget> tv = toNow->view_;
        std::weak_ptr<TweenTarget> fv;
        if (fromNow) fv = fromNow->view_;
        switch (change.effect) {
            case Effect::Fade:
                // Out with the old for the first half, in with the new for the second.
                toNow->view_->alpha = 0;
                if (fromNow) scope_.to(fv, TweenParams{.alpha = 0.0, .time = t / 2});
                scope_.to(tv, TweenParams{.alpha = 1.0, .time = t / 2, .delay = t / 2});
                break;
            case Effect::SlideLeft:
                // With a content width of 960 the new view runs from 960 to 0 while the old one
                // runs from 0 to -960, so they move side by side. SlideRight mirrors the signs.
                toNow->view_->x = w;
                scope_.to(tv, TweenParams{.x = 0.0, .time = t});
                if (fromNow) scope_.to(fv, TweenParams{.x = -w, .time = t});
                break;
            case Effect::SlideRight:
                toNow->view_->x = -w;
                scope_.to(tv, TweenParams{.x = 0.0, .time = t});
                if (fromNow) scope_.to(fv, TweenParams{.x = w, .time = t});
                break;
            case Effect::None: break;
        }
    }
    // A change without animation uses the same timer with a delay of 0, so the Did events come
    // from finishChange in either case.
    changeTimer_ = scope_.after(t, [this] { finishChange(); });
}

void SceneManager::finishChange() {
    if (!changing_) return;
    // Cleared before any handler runs, so a go-to made from a Did handler does not enter this
    // method again for the same change.
    changing_ = false;
    scope_.cancel(changeTimer_);
    scope_.cancelAll();
    SceneEvent ev;
    ev.phase = ScenePhase::Did;
    ev.params = change_.params;
    // Copied because a handler below may start another change, which overwrites both members.
    std::string fromName = changeFrom_, toName = changeTo_;
    // The tweens may have been cut short, so the end position and opacity are written directly.
    if (Scene* to = find(toName)) {
        to->view_->x = 0;
        to->view_->alpha = 1;
    }
    if (Scene* from = fromName.empty() ? nullptr : find(fromName)) {
        from->view_->removeSelf();
        // The old view is reset once it is off the stage; otherwise a scene that slid out would
        // keep its offset while it stays loaded.
        from->view_->x = 0;
        from->view_->alpha = 1;
        report("scene.hide", fromName, ScenePhase::Did);
        from->hide(ev);
    }
    // Looked up again, as the old scene's hide may have removed the new one.
    if (Scene* to = find(toName)) {
        report("scene.show", toName, ScenePhase::Did);
        to->show(ev);
    }
}

void SceneManager::removeScene(std::string name) {
    // A shown overlay of that name is closed and discarded at once, like any other removal.
    if (overlayScene_ && overlayName_ == name) {
        Trace::emit("scene.remove", {{"name", name}, {"loaded", true}});
        closeOverlayNow();
        return;
    }
    bool loaded = isLoaded(name);
    Trace::emit("scene.remove", {{"name", name}, {"loaded", loaded}});
    if (!loaded) return;
    auto s = std::move(loaded_[name]);
    // Taken out of the map before destroy runs, so the handler no longer finds the scene there and
    // a new entry builds another instance.
    loaded_.erase(name);
    report("scene.destroy", name);
    SceneEvent ev;
    s->destroy(ev);
    // Cancelled after destroy, which also catches timers started by that handler; none may fire on
    // a discarded scene.
    s->scope_->cancelAll();
    s->view_->removeSelf();
    discard(std::move(s));
}

void SceneManager::showOverlay(std::string name, SceneChange change, bool modal) {
    Trace::emit("scene.overlay", {{"name", name}, {"effect", effectName(change.effect)}, {"time", change.time}});
    if (!isRegistered(name)) {
        consoleLine("Scene \"" + name + "\" is not available; no overlay shown");
        return;
    }
    closeOverlayNow();
    // An overlay is built anew on each showing and is not put in loaded_, so find and isLoaded do
    // not report it.
    auto s = factories_.at(name)();
    s->name_ = name;
    s->manager_ = this;
    s->view_ = std::make_shared<Group>();
    s->scope_ = std::make_unique<Scope>(loop_, name);
    s->created_ = true;
    overlayScene_ = std::move(s);
    overlayName_ = name;
    Scene* ov = overlayScene_.get();
    SceneEvent ev;
    ev.params = change.params;
    ev.parent = current_;
    report("scene.create", name);
    ov->create(ev);
    // The overlay's own create may have closed or replaced it; the rest then no longer applies.
    // The same test follows the show and hide calls.
    if (overlayScene_.get() != ov) return;
    stage_.overlayLayer()->insert(ov->view_);
    stage_.setOverlayModal(modal);
    report("scene.show", name, ScenePhase::Will);
    ov->show(ev);
    if (overlayScene_.get() != ov) return;
    double t = change.effect == Effect::None ? 0 : std::max(0.0, change.time);
    if (t > 0) {
        ov->view_->alpha = 0;
        overlayScope_.to(std::weak_ptr<TweenTarget>(ov->view_), TweenParams{.alpha = 1.0, .time = t});
    }
    // The event is captured by value, so the Did show carries the same params and parent as the
    // Will show, even if the current scene changes in between.
    overlayTimer_ = overlayScope_.after(t, [this, ov, ev]() mutable {
        if (overlayScene_.get() != ov) return;
        ov->view_->alpha = 1;
        ev.phase = ScenePhase::Did;
        report("scene.show", ov->name_, ScenePhase::Did);
        ov->show(ev);
    });
}

void SceneManager::hideOverlay(const SceneChange& change) {
    if (!overlayScene_) return;
    Scene* ov = overlayScene_.get();
    Trace::emit("scene.overlayHide", {{"name", ov->name_}, {"effect", effectName(change.effect)}, {"time", change.time}});
    // Drops a show Did that is still pending, so it cannot arrive after the hide has begun.
    overlayScope_.cancel(overlayTimer_);
    SceneEvent ev;
    ev.parent = current_;
    report("scene.hide", ov->name_, ScenePhase::Will);
    ov->hide(ev);
    if (overlayScene_.get() != ov) return;
    double t = change.effect == Effect::None ? 0 : std::max(0.0, change.time);
    if (t > 0) overlayScope_.to(std::weak_ptr<TweenTarget>(ov->view_), TweenParams{.alpha = 0.0, .time = t});
    // Until this timer runs, the overlay stays registered as shown and the modal setting stays on;
    // a fade-out of 300 ms keeps both for that time.
    overlayTimer_ = overlayScope_.after(t, [this, ov] {
        if (overlayScene_.get() != ov) return;
        SceneEvent did;
        did.phase = ScenePhase::Did;
        did.parent = current_;
        report("scene.hide", ov->name_, ScenePhase::Did);
        ov->hide(did);
        if (overlayScene_.get() != ov) return;
        // The slot is emptied before destroy runs, so that handler sees no overlay and can open
        // another.
        auto s = std::move(overlayScene_);
        overlayName_.clear();
        stage_.setOverlayModal(false);
        report("scene.destroy", s->name_);
        s->destroy(did);
        s->scope_->cancelAll();
        s->view_->removeSelf();
        discard(std::move(s));
    });
}

void SceneManager::closeOverlayNow() {
    if (!overlayScene_) return;
    overlayScope_.cancel(overlayTimer_);
    // Unlike hideOverlay, this empties the slot before the hide events, so a close requested from
    // those handlers returns at once. Both hide phases and destroy then follow in one go, with no
    // fade.
    auto s = std::move(overlayScene_);
    overlayName_.clear();
    stage_.setOverlayModal(false);
    SceneEvent ev;
    ev.parent = current_;
    report("scene.hide", s->name_, ScenePhase::Will);
    s->hide(ev);
    ev.phase = ScenePhase::Did;
    report("scene.hide", s->name_, ScenePhase::Did);
    s->hide(ev);
    report("scene.destroy", s->name_);
    s->destroy(ev);
    s->scope_->cancelAll();
    s->view_->removeSelf();
    discard(std::move(s));
}

}  // namespace pebble
