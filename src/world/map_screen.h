// The world map of Dramere: the party marker, the lit neighbours, travel
// along the roads with road battles, the information boxes, help and the
// hidden debug mode. The story events on the map are in map_story.h.
#pragma once

#include <memory>

#include "ui/screen.h"
#include "ui/screen_manager.h"
#include "world/journey.h"

namespace ui {
class Image;
class Label;
class Shape;
class Timer;
}  // namespace ui

namespace qm {

class MapScreen : public ui::Screen {
  Q_OBJECT
 public:
  MapScreen();
  ~MapScreen() override;

  void OnLoad() override;
  void OnActivate() override;

  // Mode 1 opens the arrival dialog after snapping; other modes do not.
  void SnapToPlace(int mode);
  void ShowNeighbours();
  // A click on the hot-spot of place t.
  void TravelTo(int t);

  Point Marker() const;
  // A walk of the marker (a journey, the guided trip or the Red Mage's
  // walk) is under way.
  bool Walking() const;
  // A walk, the guided trip or the chicken flight is under way: the map
  // takes no clicks and no keys.
  bool Busy() const;

  // The story events (map_story.cpp).
  void StartFlight();
  void FlightTick();
  void FlightRefused();
  void GuidedTrip();
  void VisitRedMageCastle();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The spots the world's tables give: landmarks, Tobin's head, places.
  void PlaceWorldSpots();
  void ConnectSpots();
  void WatchKeys();
  void PlaceMarker(Point p);
  void ShowHelp();
  void MountainsClick();
  void KeyDown(QKeyEvent* event);
  void KeyPress(int code);
  void DebugStep(Dir d);
  // Runs a journey of the marker with the map's hooks.
  void Run(std::unique_ptr<Journey> journey);
  std::unique_ptr<Journey> NewJourney();
  bool Alive() const;

  ui::Shape* you_ = nullptr;
  ui::Timer* timer1_ = nullptr;
  std::unique_ptr<Journey> journey_;
  bool tripRan_ = false;  // the guided trip has run on this map
  // The chicken flight's input block: it lifts with the map, which closes
  // at the landing, or at a landing that found no castle level.
  ui::BlockToken flightBlock_ = 0;
};

}  // namespace qm
