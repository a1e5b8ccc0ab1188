#pragma once

#include <cstdint>

#include "engine/input/input.h"
#include "engine/scene/canvas.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_player.h"

namespace engine {

class DrawList;

/// A scene on its way in.
struct SceneLoad {
  /// Where `progress` waits while the scene is built but its activation is held back.
  static constexpr float kReady = 0.9f;

  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

/// The scene tree and the frame that runs it. Needs a `Context`, which must outlive it.
class Stage {
 public:
  Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  /// Tells every component that the application quits, and destroys the tree.
  ~Stage();

  static Stage& Current();

  Canvas canvas;
  int targetFrameRate = 60;

  /// The object "Canvas", which holds the scene and everything that outlives it.
  Object& Root() { return *root_; }

  /// The root of the running scene, named after it. An empty one until a scene has been loaded.
  Object& Scene() { return *scene_; }

  /// The first active object with that name, or null.
  Object* Find(std::string_view name);

  /// Scenes are numbered from 0 in the order in which they are registered.
  void RegisterScene(std::string name, Template build);

  /// Builds the scene at the end of this frame and, unless that is held back, puts it in place of
  /// the running one. A later load overrides this one. Throws when there is no such scene.
  std::shared_ptr<SceneLoad> LoadScene(std::string_view name);
  std::shared_ptr<SceneLoad> LoadScene(int index);

  /// Queues `event` for the next frame.
  void Send(InputEvent event) { events_.push_back(std::move(event)); }

  /// Runs one frame that covers `seconds` of game time.
  void Step(float seconds);

  void Draw(DrawList& list);

  float DeltaTime() const { return deltaTime_; }
  double GameTime() const { return gameTime_; }
  std::int64_t FrameCount() const { return frameCount_; }

  /// Whether the window is out of sight.
  bool Paused() const { return paused_; }

  void Quit() { quitting_ = true; }
  bool Quitting() const { return quitting_; }

  Input& GetInput() { return input_; }
  RoutineScheduler& Routines() { return routines_; }
  TweenPlayer& Tweens() { return tweens_; }

 private:
  friend class Component;
  friend class Object;

  struct SceneEntry {
    std::string name;
    Template build;
  };

  void React(const InputEvent& event);
  void SetPaused(bool paused);
  void RunDueHooks();
  void ForEachLive(const std::function<void(Component&)>& call);
  void AdvanceLoad();
  void RemoveDoomed();

  RoutineScheduler routines_;
  TweenPlayer tweens_;
  std::unique_ptr<Object> root_;
  Object* scene_;
  Object* kept_;
  Input input_;

  std::vector<SceneEntry> scenes_;
  std::shared_ptr<SceneLoad> load_;
  int loadIndex_ = 0;
  Handle<Object> loadedScene_;

  std::vector<InputEvent> events_;
  std::vector<Handle<Component>> unwoken_;
  std::vector<Handle<Component>> unstarted_;
  std::vector<Handle<Object>> doomed_;

  float deltaTime_ = 0;
  double gameTime_ = 0;
  std::int64_t frameCount_ = 0;
  bool paused_ = false;
  bool quitting_ = false;
};

}  // namespace engine
