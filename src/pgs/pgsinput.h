// What the planetary design window shows and what each of its entries does to the stage: one
// function per entry, the display of the whole stage (ShowData) and the read-back of the edits
// (GetFormData).
//
// The window keeps the stage's edit texts, check boxes and choices in step with what the user
// types and clicks (tPgsDesign::EditTexts, Checks, CheckStates, the choice indices). Every entry
// reads the texts it needs from there, changes the stage on a copy and commits the copy only
// when all went well: an entry that would make the geometry impossible, or build a gear that
// cannot exist (gearmodel/gearexists.h), throws EPgsError (or EGearCalcError) with a clear message
// and leaves the stage as it was. No value that is not a number ever reaches an edit text. An
// entry that changes what STplus rates takes the last rating's results away (ClearPgsResults):
// no result stands beside a stage it does not belong to.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/entry.h"
#include "app/safetyshort.h"

class tPgsDesign;
class tZahnrad;


namespace PgsInput {

// The values the window names when an entry changes them beyond the edits typed
// (app/valuewatch.h): the centre distance, module and angles; each gear's profile shift, tip and
// root diameters, root radius factor, tool factors and size factors; and the reserves of both
// meshes it warns of when an entry leaves them negative.
tWatchedValues WatchedValues(const tPgsDesign& design);
// The rating's safeties with the minimums the design asks for (app/safetyshort.h).
std::vector<tSafetyMinimum> Safeties(const tPgsDesign& design);

// ---- window state ----

// The items of ComboBox_mn and ComboBox_beta.
const std::vector<std::string>& ComboItems(const std::string& combo);
// The selected item text of ComboBox_mn or ComboBox_beta ("" when none is selected).
std::string SelectedItem(const tPgsDesign& design, const std::string& combo);
// Every check box and radio button of the window, with the state the layout gives it.
const std::vector<std::pair<std::string, bool>>& CheckBoxes();
bool Checked(const tPgsDesign& design, const std::string& box);
void SetChecked(tPgsDesign& design, const std::string& box, bool on);
// A click on a check box or radio button: its state, and for a box that shows a "ja"/"nein" word
// of the stage (rating options, print switches, pitting), the word at once. A click that changes
// what STplus rates takes the results of the last rating away (ClearPgsResults).
void ClickBox(tPgsDesign& design, const std::string& box, bool on);
// A choice made with a combo box (row -1: none): a material (with its heat treatment, and the
// size factors that follow from it) or the lubricant becomes the stage's at once, so that showing
// the stage again shows the choice. A new material or lubricant takes the rating's results away.
void PickChoice(tPgsDesign& design, const std::string& combo, int row);
// The user left an edit that only the read-back reads: when it holds a text that the stage has not
// taken yet, the stage on screen is no longer the one rated, and the rating's results go. The
// text stays, pending until the read-back.
void EditLeft(tPgsDesign& design, const std::string& edit);
// The material and lubricant items from the shared list filler; the layout's selections
// (sun 0, planet 0, ring gear 1, lubricant 0) where the lists hold them.
void FillMaterialAndOilLists(tPgsDesign& design);
// Selects the choices equal (ignoring case) to the gears' materials and the lubricant. A name
// that is not among the items leaves that choice without a selection and keeps the name; an
// empty name keeps the selection.
void SelectChoices(tPgsDesign& design);
// The same for the materials only (what showing the stage selects).
void SelectMaterials(tPgsDesign& design);
// The gears' material names that are not among the choices.
std::vector<std::string> MissingMaterials(const tPgsDesign& design);

// ---- display and read-back ----

// Writes every value of the stage and its gears into the edit texts, check boxes and material
// choices. The tool names become "wkz0_Z" ... "wkz1_H".
tEntryResult ShowData(tPgsDesign& design);
// Only the display edits (values the stage computes), as ShowData writes them.
tEntryResult ShowComputed(tPgsDesign& design);
// Reads the edits the user changed back into the stage (an edit left as the stage showed it keeps
// the stage's full value). Every edit is read first; the stage changes only when all could be read (an integer edit that holds no integer, an empty tool name or one with a blank,
// a ratio over a zero module or face width throw EPgsError naming the edit).
// The entries with a handler of their own: module, angles, centre distance, tooth numbers, tip
// diameters, face widths, profile shifts, machining stock, torque per mesh and planet number.
void GetFormDataGeometry(tPgsDesign& design);
// The entries without one: texts, print switches, chamfers and edge breaks, tool names,
// qualities, static torques and speeds, driving member, lubricant, materials, switches,
// roughness, life, factors, rim and web data, safeties, ISO/TR 13989 data, tool data.
void GetFormDataOther(tPgsDesign& design);
// Both, committed together.
void GetFormData(tPgsDesign& design);
// The edits that the read-back reads (an edit that neither it nor an entry reads is read-only).
const std::vector<std::string>& ReadBackEdits();

// ---- entries ----

// The edits with an editing-done handler, and editing done of one of them by its name (an edit
// without a handler does nothing).
const std::vector<std::string>& EditingDoneEdits();
tEntryResult EditingDone(tPgsDesign& design, const std::string& edit);

tEntryResult Edit_mnEditingDone(tPgsDesign& design);
tEntryResult Edit_betaZEditingDone(tPgsDesign& design);
tEntryResult Edit_zPEditingDone(tPgsDesign& design);
tEntryResult Edit_alpha_nEditingDone(tPgsDesign& design);
tEntryResult Edit_xZEditingDone(tPgsDesign& design);
tEntryResult Edit_xPEditingDone(tPgsDesign& design);
tEntryResult Edit_xHEditingDone(tPgsDesign& design);
// A mouse release over a fix box (0 sun, 1 planet, 2 ring gear): the box keeps the state the
// click gave it, the two others are cleared.
tEntryResult CheckBox_xfixMouseUp(tPgsDesign& design, int gear);
tEntryResult ButtonrefProf4Click(tPgsDesign& design);
tEntryResult Edit_KStarEditingDone(tPgsDesign& design);
tEntryResult Edit_bd1EditingDone(tPgsDesign& design);
tEntryResult Edit_TZEditingDone(tPgsDesign& design);
tEntryResult Edit_nZEditingDone(tPgsDesign& design);
tEntryResult CheckBox_YXMouseUp(tPgsDesign& design);
tEntryResult CheckBox_ZXMouseUp(tPgsDesign& design);

// ---- planet number ----

// Which of the planet numbers 1 to 8 the stage allows (index N - 1): with even distribution the
// assembly condition (z_Z - z_H divisible by N) and, from 3 planets on, room between neighbouring
// planets (d_aP < 2 |a| sin(pi / N)); without it all eight.
std::array<bool, 8> PlanetNumbersEnabled(const tPgsDesign& design);
// The planet count dialog's choice: p, the torque per mesh and the load-sharing factors (the
// edits take the dialog's texts as they stand). A planet number outside 1..8 or a factor that is
// not a finite number is refused.
tEntryResult SetNumberOfPlanets(tPgsDesign& design, int p, const std::string& kgammaZP, const std::string& kgammaPH);

// ---- tip and root diameter dialog ----

// After the dialog: three trace lines on OK; the mesh calculation and the display either way.
// `beforeDialog` is the stage before the dialog changed its gears: a gear that cannot exist is
// refused, and a rating of the stage goes when the dialog changed what is rated.
tEntryResult AfterTipRootDialog(tPgsDesign& design, bool ok, const tPgsDesign& beforeDialog);

}  // namespace PgsInput

// Tip clearances and normal tip thicknesses of a stage for the six diameters
// d = {d_aZ, d_fZ, d_aP, d_fP, d_aH, d_fH} at centre distance a. A thickness without a value
// (a zero diameter, a tip inside the base circle) is not finite; the caller shows "–".
struct tPgsTipValues {
  double c[4] = {0, 0, 0, 0};      // sun tip, planet tip on the sun, planet tip on the ring gear, ring gear tip
  double cStar[4] = {0, 0, 0, 0};  // the same over the module
  double s_an[3] = {0, 0, 0};      // sun, planet, ring gear
  double s_anStar[3] = {0, 0, 0};
};
tPgsTipValues PgsTipValues(const tZahnrad& sun, const tZahnrad& planet, const tZahnrad& ring, double a,
                           const std::array<double, 6>& d);
// Tip and root diameters from the working pitch circles and the gears' tip clearance factors
// and edge breaks, in the order of PgsTipValues. Throws EPgsError when the stage gives none.
std::array<double, 6> PgsOptimalDiameters(const tZahnrad& sun, const tZahnrad& planet, const tZahnrad& ring,
                                          double a);
// The dialog's OK: the six diameters into the gears (a ring tip inside its base circle moved to
// it), tip thicknesses, rim thickness factors, basic-rack coefficients, the gear calculation.
// Throws EPgsError with the gears unchanged when the diameters give no geometry.
void PgsApplyDiameters(tZahnrad& sun, tZahnrad& planet, tZahnrad& ring, const std::array<double, 6>& d);
