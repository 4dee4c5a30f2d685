#pragma once

#include <chrono>
#include <vector>

#include "engine/render/tiled_map.h"
#include "playtest/finger.h"
#include "playtest/report.h"

namespace playtest {

/// Walks and harvests in the world of a save, drawing every frame, and times it all. It plays on a
/// copy of the save.
class Bench : public Referable {
 public:
  /// The world gets `scale` times its resources, the further ones off the screen.
  Bench(Session& session, int scale) : session_(session), scale_(scale) {}

  void Run(Report& report);

 private:
  using Stopwatch = std::chrono::steady_clock;

  static double MillisecondsSince(Stopwatch::time_point start);
  void CopySave();
  void MultiplyResources();
  void DrawAndTime();
  void Harvest(double seconds);
  static double TimeSaving();
  /// An empty application of its own, drawing off the screen.
  ApplicationOptions BareOptions() const;
  /// The median time of a frame, played and sorted for drawing, with only what `fill` adds to the
  /// scene.
  double FrameMs(const Template& fill) const;
  int DrawCalls(const Template& fill) const;

  Session& session_;
  Finger finger_{session_};
  int scale_;
  TiledMap map_;
  Stopwatch::time_point started_;
  double firstFrameMs_ = 0;
  std::vector<double> updateMs_;
  std::vector<double> frameMs_;
  int mostDrawCalls_ = 0;
};

}  // namespace playtest
