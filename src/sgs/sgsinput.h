// What each entry of the gear-pair design window does to the design: one function per entry.
//
// Every function reads the texts it needs from the design's edit texts (the window keeps them in
// step with what the user types), changes the design, sets the texts of the edits that show the
// new values and returns what the window must do besides showing them. An entry that would make
// the geometry impossible throws ESgsError (or EGearCalcError) with a clear message and leaves the
// design as it was; no value that is not a number ever reaches an edit text. An entry that would
// build a gear that cannot exist (a tip at or below the root, a negative basic-rack or tool
// factor) is refused the same way, its message naming the gear, the value and its limit. An entry
// that changes what STplus is given takes away every value only a rating gives
// (tSgsDesign::ClearRatingResults), so no result of the design before is shown beside it; one that
// changes the pair's K* shows at once the K* the next rating gives (tSgsDesign::KStarOfDesign).
#pragma once

#include <string>
#include <vector>

#include "app/entry.h"
#include "app/safetyshort.h"
#include "gearmodel/zahnrad.h"

class tSgsDesign;
struct tSgsChecks;

// What an entry reports (app/entry.h); the design keeps the texts of its edits, so an entry
// names the edits it set in `Shown`.
using tSgsInput = tEntryResult;

namespace SgsInput {

// The edits with an editing-done handler (Edit_a also runs it when it is entered).
const std::vector<std::string>& EditingDoneEdits();
// Editing done of one edit: its handler, by the edit's name. An edit without a handler does
// nothing.
tSgsInput EditingDone(tSgsDesign& design, const std::string& edit);

// The values the window names when an entry changes them beyond the edits typed
// (app/valuewatch.h): the centre distance, module and angles; each gear's profile shift, tip and
// root diameters, root radius factor, tool factors and size factors; and the reserves it warns of
// when an entry leaves them negative.
tWatchedValues WatchedValues(const tSgsDesign& design);
// The rating's safeties with the minimums the design asks for (app/safetyshort.h).
std::vector<tSafetyMinimum> Safeties(const tSgsDesign& design);

// The handlers with behaviour of their own.
tSgsInput Edit_alpha_nEditingDone(tSgsDesign& design);
tSgsInput Edit_mnEditingDone(tSgsDesign& design);
tSgsInput Edit_x1EditingDone(tSgsDesign& design);
tSgsInput Edit_x2EditingDone(tSgsDesign& design);
tSgsInput Edit_aEditingDone(tSgsDesign& design);
tSgsInput Edit_betaEditingDone(tSgsDesign& design);
tSgsInput Edit_z1EditingDone(tSgsDesign& design);
tSgsInput CheckBox_YXMouseUp(tSgsDesign& design);
tSgsInput CheckBox_ZXMouseUp(tSgsDesign& design);
tSgsInput CheckBox_x1MouseUp(tSgsDesign& design);
// The check boxes of the rating options (running-in, unalloyed oil, cut flanks, corrected widths,
// pitting permitted, ISO 6336, FVA 54, FVA 166 printout, printer graphics): a click sets the
// option's text in the file to "ja" or "nein", so what the box shows is what is rated.
const std::vector<std::string>& RatingOptionChecks();
tSgsInput RatingOptionClick(tSgsDesign& design, const std::string& check, bool on);
tSgsInput CheckBox_x2MouseUp(tSgsDesign& design);
// A check box whose state the design holds (the load-factor boxes and every other box) changed
// to `on`: the design takes it; when that changes what a rating is given, the results go.
tSgsInput CheckBoxToggled(tSgsDesign& design, bool tSgsChecks::*state, bool on);
// Split mode 0..7 of RadioButton0..RadioButton7.
tSgsInput RadioButtonClick(tSgsDesign& design, int mode);
// Close-up of the material choice of gear 1 or 2 with the item `index` selected (-1: none).
tSgsInput ComboBox_WstRadCloseUp(tSgsDesign& design, int gear, int index);
tSgsInput ComboBox_OelCloseUp(tSgsDesign& design, int index);
// What follows the profile-shift dialog, which changed the design's gears in place: geometry,
// working pressure angle and centre distance from the gears' profile shifts, shown in the
// geometry edits. `before` is the design as the dialog found it: the results go when the dialog
// changed what a rating is given, and a refusal (a gear that cannot exist, a geometry that cannot
// be computed) makes the design `before` again.
tSgsInput AfterMoreWithX(tSgsDesign& design, const tSgsDesign& before);
// The basic-rack and diameter edits after the tip and root diameter dialog changed the gears in
// place; `before` as above. A dialog that ends with no tip or root diameter changed leaves the
// design as `before` (its own recalculation of the gears is no entry).
tSgsInput AfterDiameterDialog(tSgsDesign& design, const tSgsDesign& before);

// The steps behind the selector-driven edits (what their entries run once the text changed).
tSgsInput ChangeA(tSgsDesign& design);
tSgsInput ChangeBeta(tSgsDesign& design);
tSgsInput ChangeZ1(tSgsDesign& design);

// The shared steps.
tSgsInput Change_x(tSgsDesign& design);
tSgsInput Change_mn(tSgsDesign& design);
tSgsInput Change_a_calc_beta(tSgsDesign& design);
tSgsInput Change_a_calc_mn(tSgsDesign& design);
tSgsInput Change_Beta_calc_mn(tSgsDesign& design);

// ---- display and read-back ----

// Shows every value of the design in its edit where the edit has no text yet (a design from the
// finder that was never read or rated), so the window shows the design's values from the start.
tSgsInput ShowData(tSgsDesign& design);
// Reads the edits the user changed back into the design (before a calculation, a save or a
// series): the edits with an entry run it, the others set their field; an edit left as the
// design showed it keeps the design's full value. All or nothing: a refused entry, a tool name
// that is empty or holds a blank, a quality that is no integer throw and change nothing.
void ReadBack(tSgsDesign& design);
// The edits without an entry of their own that the read-back reads (tool data, tool names,
// qualities, tolerance series, roughness, offset, user texts).
const std::vector<std::string>& ReadBackEdits();
// A choice made with a combo box (index -1: none): a material or the lubricant becomes the
// design's at once, so that showing the design again shows the choice.
void PickChoice(tSgsDesign& design, const std::string& combo, int index);
// The "ja"/"nein" word a rating-option box shows (nullptr for another box): the box is checked
// when the word is a yes word.
const std::string* OptionWord(const tSgsDesign& design, const std::string& check);

// The selected item text of one of the combo boxes with fixed items ("" when none is selected).
std::string SelectedItem(const tSgsDesign& design, const std::string& combo);

}  // namespace SgsInput

// ---- gear values shared by the dialogs ----

// Sum of the profile-shift coefficients that a working transverse pressure angle alpha_wt needs:
// (z1 + z2) (inv alpha_wt - inv alpha_t) / (2 tan alpha_n), with alpha_t, alpha_n of gear 1.
double ProfileShiftSum(const tZahnrad& gear1, const tZahnrad& gear2, double alpha_wt);

// Working pressure angle and centre distances that the gears' profile shifts give.
struct tCentreDistance {
  double alpha_w = 0.0;  // radians
  double a = 0.0;
  double a_d = 0.0;
};
tCentreDistance CentreDistanceFromShifts(const tZahnrad& gear1, const tZahnrad& gear2);

// The largest root radius coefficient of the basic rack for its dedendum coefficient.
double RootRadiusFactor(double m_n, double alpha_n, double h_fPStar);
// Basic-rack coefficients of a gear from its own tip and root diameters (h_aP*, h_fP*, rho_fP*).
void BasicRackFromDiameters(tZahnrad& gear);

// Tip clearances and normal tooth thicknesses at the tip for the diameters d_a1, d_f1, d_a2,
// d_f2 of a pair at centre distance a. Index 0 for gear 1, 1 for gear 2.
struct tTipValues {
  double c[2] = {0, 0};
  double cStar[2] = {0, 0};
  double s_an[2] = {0, 0};
  double s_anStar[2] = {0, 0};
};
tTipValues TipValues(const tZahnrad& gear1, const tZahnrad& gear2, double a, double d_a1, double d_f1, double d_a2,
                     double d_f2);

// A new profile shift on one gear (the profile-shift dialog): transverse values and diameters
// from the gear's basic rack, then the gear calculation. Throws with the gear unchanged, also when
// the gear would not exist although it could before (named `name`, "gear 1" or "gear 2": a tip
// at or below the root, a negative basic-rack or tool factor).
void SetProfileShift(tZahnrad& gear, double x, const std::string& name);
// Throws (the message names the gear, the value and its limit) when a gear a dialog would give
// cannot exist although the gear `before` the dialog changed it could (gearmodel/gearexists.h).
void RequireDialogGearExists(const tZahnrad& before, const tZahnrad& gear, const std::string& name);
