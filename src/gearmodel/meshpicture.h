// The picture of a gear set in mesh (gearmodel/meshscene.h) as a drawing (app/drawing.h): each
// placed gear's closed outline on a layer of its own, the lines of action with their paths of
// contact, the points of contact, the carrier circle, the tip clearances and the planets' gaps
// labelled, and every warning marked in red at its place with its words beside it.
//
// The outlines are computed once per design and handed in; the picture turns by changing only the
// placements of its polylines and its texts, never their points, so that a viewer keeps what it
// made of the outlines from frame to frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/drawing.h"
#include "gearmodel/meshscene.h"

// How the two steps of a stepped set are drawn: one over the other (each planet's two steps on
// its one centre, as they stand) or side by side (the ring gear's step beside the sun's).
enum class tStepLayout { OneOverTheOther, SideBySide };

class tMeshPicture {
public:
  // The set, the whole closed outline of each of its gears (tMeshSet::gears order, in the gear's
  // own frame: a tooth space centred on +y) and the warnings to mark.
  tMeshPicture(tMeshSet set, std::vector<std::vector<tMeshPoint>> outlines, std::vector<tMeshWarning> warnings,
               std::string title);

  const tMeshSet& Set() const { return set_; }
  const std::vector<tMeshWarning>& Warnings() const { return warnings_; }
  const std::string& Title() const { return title_; }
  bool Stepped() const { return set_.twoSteps; }

  // A new drawing of the set turned to the input angle phi (radians): the outlines are copied in
  // once here.
  std::shared_ptr<tDrawing> NewDrawing(double phi, tStepLayout layout = tStepLayout::OneOverTheOther) const;
  // Turns a drawing that NewDrawing made with the same layout to the input angle phi: the
  // placements of its polylines and its texts change, nothing else.
  void Turn(tDrawing& drawing, double phi, tStepLayout layout = tStepLayout::OneOverTheOther) const;

  // The layer each placed body's outline is drawn on ("gear_1", "sun", "planet_2", "ring_gear",
  // "planet_1_sun-side", ...).
  std::string BodyLayer(int body) const;

private:
  double StepOffset(int step, tStepLayout layout) const;

  tMeshSet set_;
  std::vector<std::vector<tDrawPoint>> outlines_;
  std::vector<tMeshWarning> warnings_;
  std::string title_;
};

// The layers the picture adds besides the outlines.
namespace MeshLayers {
inline constexpr const char* LineOfAction = "line_of_action";
inline constexpr const char* Contact = "contact";
inline constexpr const char* Carrier = "carrier";
inline constexpr const char* Labels = "labels";
inline constexpr const char* Warnings = "warnings";
}  // namespace MeshLayers

// The angle of the input gear (radians) as the picture's caption shows it: "input angle 12.50°".
std::string InputAngleText(double phi);
