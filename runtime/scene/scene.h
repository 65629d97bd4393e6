#pragma once
// A scene: a screen with create, show, hide and destroy, a view that owns what it shows and a
// scope that owns its timers and transitions.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/core/scope.h"
#include "runtime/display/display.h"

namespace pebble {

class SceneManager;

enum class ScenePhase { Will, Did };

struct SceneEvent {
    ScenePhase phase = ScenePhase::Will;
    Json params;  // what the caller of the go-to passed
    std::string parent;  // for an overlay: the scene it stands over
};

class Scene {
public:
    virtual ~Scene() = default;

    virtual void create(const SceneEvent&) {}
    virtual void show(const SceneEvent&) {}
    virtual void hide(const SceneEvent&) {}
    virtual void destroy(const SceneEvent&) {}

    const std::string& name() const { return name_; }
    Group* view() const { return view_.get(); }
    Scope& scope() const { return *scope_; }
    SceneManager& scenes() const { return *manager_; }

private:
    friend class SceneManager;
    std::string name_;
    GroupPtr view_;
    std::unique_ptr<Scope> scope_;
    SceneManager* manager_ = nullptr;
    bool created_ = false;
};

}  // namespace pebble
