#pragma once

#include <map>
#include <string>

#include "engine/core/random.h"
#include "platform/engine_names.h"

namespace pellora::monkey {

/// The remote configuration of a run, which the monkey changes a key at a time. Each change answers
/// with what it did, for the trail.
class RemoteValues {
 public:
  /// With `smallBoards`, levels are short, so that more of a run is spent on what follows them.
  explicit RemoteValues(bool smallBoards);

  /// A value that somebody might mean: a switch turned, or a number halved or doubled.
  std::string Tune(Random& random);

  /// A value of the right shape that nobody means: zero, negative, huge, empty or missing.
  std::string MakeOdd(Random& random);

  /// A value of the wrong shape, or not JSON at all.
  std::string Break(Random& random);

  /// Takes every change back.
  void Reset() { values_ = initial_; }

  /// Whether a change of this run made a wait longer than a minute. The game takes a wait of any
  /// length, so that one of years may outlast the run and bar the way home; taking the change back
  /// later does not end a wait that has begun.
  bool HasMadeAWaitLong() const { return longWait_; }

  /// The content of remote_config.json.
  std::string Text() const;

 private:
  /// The JSON text of each key that is set.
  std::map<std::string, std::string> initial_;
  std::map<std::string, std::string> values_;
  bool longWait_ = false;
};

}  // namespace pellora::monkey
