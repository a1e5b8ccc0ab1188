/*
 * Owns the object tree and drives it frame by frame. Step advances the clock, handles queued
 * input, then runs Update, routines, tweens, a pending scene load, LateUpdate, sound and
 * end-of-frame routines, and removes doomed objects last. RunDueHooks comes between these stages
 * so that new components are woken and started before the next one reaches them. Component passes
 * work on a snapshot of the active tree, and Draw walks the same tree separately, parents before
 * children.
 */
#include "engine/scene/stage.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/mixer.h"
#include "engine/core/main_thread.h"
#include "engine/gfx/draw_list.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

/// How far the shadows and badges of an object that is skipped when out of view may stick out.
constexpr Vec2 kOverhang{60, 60};

Stage* current = nullptr;

// Testing ActiveSelf is enough when starting from the root, as an inactive object cuts off its
// whole branch.
void CollectActive(const Object& object, std::vector<Component*>& components) {
  if (!object.ActiveSelf()) return;
  for (const auto& component : object.Components()) components.push_back(component.get());
  for (const auto& child : object.Children()) CollectActive(*child, components);
}

void DrawBranch(const Object& object, const Placed& parent, DrawList& list) {
  if (!object.ActiveInTree()) return;
  const Placed placed = object.Within(parent);
  if (placed.opacity <= 0 || placed.transform.Determinant() == 0) return;
  // Skipping drops the children too. With the overhang, an object ending 40 units left of the clip
  // is still drawn, one ending 70 units left is not.
  if (object.skipWhenOutOfView) {
    const Rect bounds = placed.Bounds();
    if (!list.Clip().Overlaps({bounds.min - kOverhang, bounds.max + kOverhang})) return;
  }

  for (const auto& component : object.Components()) {
    Graphic* graphic = component->AsGraphic();
    if (graphic && graphic->Enabled()) graphic->Draw(list, placed);
  }
  // Pushed after the object's own graphics, so only its children are clipped to it.
  if (object.clipsChildren) list.PushClip(placed.Bounds());
  for (const auto& child : object.Children()) DrawBranch(*child, placed, list);
  if (object.clipsChildren) list.PopClip();
}

}  // namespace

Stage::Stage() : root_(new Object("Canvas")), input_(*root_) {
  if (current) throw std::logic_error("there is a stage already");
  current = this;
  root_->sizeDelta = canvas.Size();
  root_->Refresh();
  scene_ = &root_->AddChild("Scene", Stretched());
  kept_ = &root_->AddChild("Persistent", Stretched());
}

Stage::~Stage() {
  ForEachLive([](Component& component) { component.OnApplicationQuit(); });
  root_->SetActive(false);
  root_->Retire();
  root_.reset();
  // Cleared last, so that code run while the tree is torn down can still call Current().
  current = nullptr;
}

Stage& Stage::Current() {
  if (!current) throw std::logic_error("there is no stage");
  return *current;
}

Object* Stage::Find(std::string_view name) {
  Object* found = nullptr;
  root_->Visit([&](Object& object) {
    if (!found && object.ActiveInTree() && object.name == name) found = &object;
  });
  return found;
}

void Stage::RegisterScene(std::string name, Template build) {
  scenes_.push_back({std::move(name), std::move(build)});
}

std::shared_ptr<SceneLoad> Stage::LoadScene(std::string_view name) {
  const auto entry = std::ranges::find(scenes_, name, &SceneEntry::name);
  if (entry == scenes_.end()) throw std::invalid_argument("no scene is named " + std::string(name));
  return LoadScene(static_cast<int>(entry - scenes_.begin()));
}

std::shared_ptr<SceneLoad> Stage::LoadScene(int index) {
  if (index < 0 || index >= std::ssize(scenes_)) {
    throw std::invalid_argument("no scene has the index " + std::to_string(index));
  }
  // A scene that was built but held back is discarded here. The SceneLoad of an overridden load
  // never reports isDone.
  if (loadedScene_) std::exchange(loadedScene_, nullptr)->Destroy();
  loadIndex_ = index;
  return load_ = std::make_shared<SceneLoad>();
}

void Stage::Step(float seconds) {
  deltaTime_ = seconds;
  gameTime_ += seconds;
  ++frameCount_;
  root_->sizeDelta = canvas.Size();
  input_.BeginFrame();

  RunDueHooks();
  MainThread().Drain();
  // The queue is taken whole, so events sent while reacting wait for the next frame. Hooks run
  // before each event, so it meets the objects that the previous one created already started.
  for (const InputEvent& event : std::exchange(events_, {})) {
    RunDueHooks();
    React(event);
  }
  RunDueHooks();
  ForEachLive([](Component& component) {
    if (component.started_) component.Update();
  });
  routines_.Update();
  tweens_.Update(seconds);
  AdvanceLoad();
  RunDueHooks();
  ForEachLive([](Component& component) {
    if (component.started_) component.LateUpdate();
  });
  Sounds().Advance(seconds);
  routines_.EndFrame();
  RunDueHooks();
  RemoveDoomed();
  root_->sizeDelta = canvas.Size();
}

void Stage::Draw(DrawList& list) {
  list.Begin(canvas.Size(), canvas.PixelsPerUnit());
  DrawBranch(*root_, {}, list);
}

void Stage::React(const InputEvent& event) {
  using enum InputEvent::Kind;
  switch (event.kind) {
    case Resized:
      // Keeps both sides positive: a window of 0 by 720 counts as 1 by 720.
      canvas.screenSize = {std::max(event.point.x, 1.0f), std::max(event.point.y, 1.0f)};
      root_->sizeDelta = canvas.Size();
      return;
    case FocusGained:
    case FocusLost: {
      const bool focused = event.kind == FocusGained;
      if (!focused) input_.CancelPresses();
      return ForEachLive([focused](Component& each) { each.OnApplicationFocus(focused); });
    }
    case Hidden:
    case Shown:
      return SetPaused(event.kind == Hidden);
    case Quit:
      // Needs this->, because the bare name is the enumerator here. It only sets a flag; the frame
      // runs on.
      return this->Quit();
    default:
      return input_.Dispatch(event, canvas.FromScreen(event.point));
  }
}

void Stage::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  ForEachLive([paused](Component& component) { component.OnApplicationPause(paused); });
}

// Works in rounds until both queues are empty, since hooks may add components. The whole batch is
// woken before any of it is enabled, so those hooks can rely on their neighbours being awake.
// Handles of destroyed components are null and passed over, and setting started_ before the call
// keeps a component queued twice from starting twice.
void Stage::RunDueHooks() {
  while (!unwoken_.empty() || !unstarted_.empty()) {
    const auto added = std::exchange(unwoken_, {});
    for (const auto& component : added) {
      if (component) component->Wake();
    }
    for (const auto& component : added) {
      if (component) component->SyncEnabled();
    }
    for (const auto& component : std::exchange(unstarted_, {})) {
      if (component && component->live_ && !std::exchange(component->started_, true)) {
        component->Start();
      }
    }
  }
}

void Stage::ForEachLive(const std::function<void(Component&)>& call) {
  // The calls may rearrange the tree, but nothing is freed before the frame ends.
  std::vector<Component*> components;
  CollectActive(*root_, components);
  for (Component* component : components) {
    // Asked just before the call, as an earlier call may have switched this component off.
    if (component->live_) call(*component);
  }
}

void Stage::AdvanceLoad() {
  if (!load_) return;
  if (!loadedScene_) {
    const SceneEntry& entry = scenes_[loadIndex_];
    loadedScene_ = root_->AddChild(entry.name, Stretched());
    loadedScene_->SetAsFirstSibling();
    // While activation is held back, the inactive scene is neither updated nor drawn. It is built
    // once, and later frames only check allowSceneActivation.
    loadedScene_->SetActive(false);
    entry.build(*loadedScene_);
    load_->progress = SceneLoad::kReady;
  }
  if (!load_->allowSceneActivation) return;

  *std::exchange(load_, nullptr) = {.progress = 1, .isDone = true};
  // The old scene goes first, so that every `Instance` it held is free for the new one.
  std::exchange(scene_, std::exchange(loadedScene_, nullptr).Get())->Destroy();
  RemoveDoomed();
  // The old scene's setting does not carry over, but one made from the activation below onwards
  // stays.
  canvas.matchWidthOrHeight.reset();
  root_->sizeDelta = canvas.Size();
  scene_->SetActive(true);
}

void Stage::RemoveDoomed() {
  // Retiring an object may doom others, hence the loop. A handle is null when its object has
  // already gone, for instance along with its parent.
  while (!doomed_.empty()) {
    for (const auto& handle : std::exchange(doomed_, {})) {
      Object* const object = handle.Get();
      if (!object) continue;
      object->Retire();
      object->Detach();
    }
  }
}

}  // namespace engine
