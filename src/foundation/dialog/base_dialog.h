#pragma once

#include <typeinfo>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/log_utils.h"
#include "platform/engine_names.h"

namespace pellora {

namespace kit {
struct DialogOptions;
}

/// A modal dialog: a dimmed backdrop, and a panel that pops in when the object is activated. This
/// is all of `BaseDialog` that does not depend on the dialog's own class.
class DialogBase : public Component {
 public:
  /// Pops the panel out, then deactivates the object. No touch reaches the dialog meanwhile.
  virtual void Hide();

  /// True from activation until `Hide` starts.
  bool IsShowing() const { return isShowing_; }

 protected:
  /// Builds the backdrop and the standard panel, and returns the panel. For `Build`.
  Object& BuildFrame(const kit::DialogOptions& options);

  /// For a dialog with looks of its own: dims the screen and has `panel` pop in and out.
  void UseFrame(Object& panel, Button* closeButton);

  virtual bool ClosesOnTouchOutside() const { return true; }

  void Awake() override;
  void OnEnable() override;

  static Object& SceneRoot();

  Handle<Button> btnClose;

 private:
  Handle<Image> bgImage;
  Handle<Object> content;
  Handle<Object> shield_;
  Tween pop_;
  bool isShowing_ = false;
};

/// The base of the simple dialogs. `T` is the dialog's own class.
template <class T>
class BaseDialog : public DialogBase {
 public:
  /// The scene's dialog of this class. A scene that has none gets a closed one.
  static T& Instance() {
    if (_Instance) return *_Instance;
    const auto found = SceneRoot().template GetAllInChildren<T>();
    if (found.size() > 1) {
      LogUtils::Log(std::string("There is more than one ") + typeid(T).name() + " in the scene.");
    }
    if (!found.empty()) return *(_Instance = found.front());

    Object& host = SceneRoot().AddChild(typeid(T).name(), Stretched());
    host.SetActive(false);
    return *(_Instance = host.Add<T>());
  }

 private:
  static inline Handle<T> _Instance;
};

}  // namespace pellora
