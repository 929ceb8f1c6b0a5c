// The planetary read-back (two-part summary, scuffing scans, VDI 2737 safeties from the output
// file) and the calculation with a script in place of STplus: the working input file, the output
// name, and every way a run can fail.
#include "pgs/pgscalc.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "app/numtext.h"
#include "app/stplusrunner.h"
#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "gearmodel/gearmath.h"
#include "pgs/pgsdesign.h"
#include "pgs/pgsresult.h"
#include "pgs/pgsste.h"
#include "pgs/pgstestenv.h"
#include "support/stplusdir.h"

namespace fs = std::filesystem;

namespace {

tPgsDesign Stage() { return tPgsDesign::CreateByKStar(24, 24, -72, 3, Rad(20), 7.2, 1, 500, 3000); }

const std::string kMarker = "$ PLANETENGETRIEBE_TEIL2";

// A summary of both parts with the scuffing keys in the middle of each part.
const std::string kSummary =
    "$ PLANETENGETRIEBE_TEIL1\n"
    "SICHERHEIT_S_F = 2.5 2.25\n"
    "SICHERHEIT_S_B = 3.5\n"
    "SICHERHEIT_S_INTS = 4.5\n"
    "$ ENDE_TEIL1\n"
    "$ PLANETENGETRIEBE_TEIL2\n"
    "SICHERHEIT_S_F = 1.75 1.5\n"
    "SICHERHEIT_S_B = 5.5\n"
    "SICHERHEIT_S_INTS = 6.5\n"
    "$ ENDE\n";

std::string Sta(const std::string& body) { return "STplus report\nStep 2: planet - ring gear\n" + body + "Internal gear load capacity acc. FVA 389\n"; }

struct tReadCase {
  const char* name;
  std::string summary;
  std::string sta;
  std::vector<std::pair<std::function<double(const tPgsDesign&)>, double>> expect;
};

double SBZP(const tPgsDesign& s) { return s.S_BZP; }
double SBPH(const tPgsDesign& s) { return s.S_BPH; }
double SSLZP(const tPgsDesign& s) { return s.S_SLZP; }
double SSLPH(const tPgsDesign& s) { return s.S_SLPH; }
double SFZ(const tPgsDesign& s) { return s.S_FZ; }
double SFH(const tPgsDesign& s) { return s.S_FH; }
double SF2737(const tPgsDesign& s) { return s.S_F2737; }
double SFstA(const tPgsDesign& s) { return s.S_FstA; }
double SFstVb(const tPgsDesign& s) { return s.S_FstVb; }
double SFstViE(const tPgsDesign& s) { return s.S_FstViE; }
double SFstVaE(const tPgsDesign& s) { return s.S_FstVaE; }
double SFstV(const tPgsDesign& s) { return s.S_FstV; }

class PgsReadBack : public ::testing::TestWithParam<tReadCase> {};

}  // namespace

TEST_P(PgsReadBack, Reads) {
  tPgsTestData env;
  tPgsDesign s = Stage();
  s.S_BZP = s.S_BPH = s.S_F2737 = 9;  // results of an earlier rating
  ReadSTplusResults(s, SplitLines(GetParam().summary), SplitLines(GetParam().sta));
  for (const auto& [field, value] : GetParam().expect) EXPECT_EQ(field(s), value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PgsReadBack,
    ::testing::Values(
        tReadCase{"BothParts", kSummary, "",
                  {{SFZ, 2.5}, {SFH, 1.5}, {SBZP, 3.5}, {SSLZP, 4.5}, {SBPH, 5.5}, {SSLPH, 6.5}, {SF2737, 0}}},
        tReadCase{"CrLfReadsAsLf",
                  "$ PLANETENGETRIEBE_TEIL1\r\nSICHERHEIT_S_B = 3.5\r\nX\r\n$ PLANETENGETRIEBE_TEIL2\r\n"
                  "SICHERHEIT_S_B = 5.5\r\nX\r\n",
                  Sta("Sicherheit gegen Anriss . . . . . S_FstA  2.5\r\n"),
                  {{SBZP, 3.5}, {SBPH, 5.5}, {SFstA, 2.5}}},
        // A part 1 of one line: that line is read and scanned.
        tReadCase{"OneLinePart1", "SICHERHEIT_S_B = 3.25\n" + kMarker + "\nX\nSICHERHEIT_S_B = 1\nX\n", "",
                  {{SBZP, 3.25}, {SBPH, 1}}},
        // The last line of a part of several lines is not scanned.
        tReadCase{"ScuffingOnTheLastLineOfAPart",
                  "X\nSICHERHEIT_S_B = 3.25\n" + kMarker + "\nSICHERHEIT_S_INTS = 1\nSICHERHEIT_S_B = 2\n", "",
                  {{SBZP, 0}, {SSLPH, 1}, {SBPH, 0}}},
        // The ISO TR 13989 rating after the DIN rating is not taken.
        tReadCase{"ScuffingBeforeTheIsoTrLine",
                  kSummary.substr(0, kSummary.find("$ ENDE\n")) + "$ TR_ISO_TR_13989_2000\nSICHERHEIT_S_B = 7\n"
                      "SICHERHEIT_S_INTS = 8\n$ ENDE\n",
                  "",
                  {{SBPH, 5.5}, {SSLPH, 6.5}}},
        tReadCase{"RepeatedKeyLastWins",
                  "SICHERHEIT_S_F = 1 1\nSICHERHEIT_S_F = 2 2\n" + kMarker + "\nSICHERHEIT_S_F = 3 3\nSICHERHEIT_S_F = 3 4\n",
                  "", {{SFZ, 2}, {SFH, 4}}},
        tReadCase{"EnglishLabels", kSummary,
                  Sta("   safety factor (dynamic) . . . . . .  S_F      1.25 [-]\n"
                      "   safety factor (cracks)  . . . . . S_FstA     1.5\n"
                      "   s.f.(pl. def.) toot root bend. loaded t.  2.5 S_FstVb\n"
                      "   s.f.(pl.def.) rim bend.load.t. driven s. 3.5\n"
                      "   safety f. (pl.def.) rim bend. outs. mesh  4.5\n"
                      "   safety factor (plastic deformat.) S_FstV   2.5\n"),
                  {{SF2737, 1.25}, {SFstA, 1.5}, {SFstVb, 2.5}, {SFstViE, 3.5}, {SFstVaE, 4.5}, {SFstV, 2.5}}},
        tReadCase{"GermanLabels", kSummary,
                  "Bericht\nSchritt 2: Planet - Hohlrad\n"
                  "Sicherheit gegen Ermuedungsbruch  .  S_F  1.125\n"
                  "S.   bl. Verf. Zahnfussbiegung bel. Zahn  2.75\n"
                  "S bl. Verf. Kranzbieg. bel. Zahn Drucks.  3.75\n"
                  "S bl. Verf. Kr.bieg. ausserh. Zahneingr.  4.75\n"
                  "Sicherheit gegen bleibende Verf.  S_FstV  2.75\n"
                  "Hohlrad-Tragfaehigkeit nach FVA 389\n",
                  {{SF2737, 1.125}, {SFstVb, 2.75}, {SFstViE, 3.75}, {SFstVaE, 4.75}, {SFstV, 2.75}}},
        // Labels before the step line and after the FVA 389 line are not used; the FVA line itself is.
        tReadCase{"LabelsOutsideTheStepAreIgnored", kSummary,
                  "Sicherheit gegen Anriss . . . . . S_FstA 1.5\n"
                  "Sicherheit gegen Anriss . . . . . S_FstA 1.5\n"
                  "Schritt 2:\n"
                  "Sicherheit gegen Anriss . . . . . S_FstA 2.5\n"
                  "Sicherheit gegen bleibende Verf.  S_FstV 3 Hohlrad-Tragfaehigkeit nach FVA 389\n"
                  "Sicherheit gegen Anriss . . . . . S_FstA 9\n",
                  {{SFstA, 2.5}, {SFstV, 3}}},
        tReadCase{"StepLineOnLineOneIsNotLookedAt", kSummary,
                  "Step 2:\nsafety factor (cracks)  . . . . . S_FstA 1.5\n"
                  "Internal gear load capacity acc. FVA 389\n",
                  {{SFstA, 0}}},
        tReadCase{"NoStepLine", kSummary,
                  "x\nsafety factor (cracks)  . . . . . S_FstA 1.5\nInternal gear load capacity acc. FVA 389\n",
                  {{SFstA, 0}}},
        // The rating program wrote no ring-gear section (VDI 2737 or FVA 389 off): zeros, no message.
        tReadCase{"NoFvaLine", kSummary, "x\nStep 2:\nsafety factor (cracks)  . . . . . S_FstA 1.5\n",
                  {{SFstA, 0}, {SF2737, 0}}},
        tReadCase{"WordThatIsNoNumber", kSummary,
                  Sta("safety factor (cracks)  . . . . . S_FstA x\n"), {{SFstA, 0}}}),
    [](const ::testing::TestParamInfo<tReadCase>& i) { return std::string(i.param.name); });

// Every key of both tables, the planet's values from part 1 only, the result edits.
TEST(PgsReadBackKeys, BothTablesAndTheEdits) {
  tPgsTestData env;
  tPgsDesign s = Stage();
  const double bZ = s.Sun.b;
  const std::string summary =
      "ACHSABSTAND = 50.5\nNORMALMODUL = 2.25\nNORMALEINGRIFFSWINKEL = 22.5\n"
      "SCHRAEGUNGSWINKEL_TEILK = 15 -15\nZAEHNEZAHL = 20 28\nPROFILVERSCHIEBFAKTOR = 0.25 -0.125\n"
      "KOPFKREISDURCHM = 52.5 66.25\nFUSSKREISDURCHM = 41.5 55.25\nWERKSTOFF = 18CrNiMo7-6 16MnCr5\n"
      "SICHERHEIT_S_F = 2.1 2.2\nSICHERHEIT_SH = 1.1 1.2\nZAHNDICKE_KOPF = 0.9 0.8\nRESTDICKE = 0.7 0.6\n"
      "SPEZ_GLEITEN_KOPF = 0.5 0.4\nSPEZ_GLEITEN_FUSS = -0.6 -0.7\nPROFILUEBERDECKUNG = 1.6\n"
      "SPRUNGUEBERDECKUNG = 1.7\nGESAMTUEBERDECKUNG = 3.3\nBEZOGENES_KOPFSPIEL = 0.25 0.26\n"
      "VERZ.WIRKUNGSGRAD = 0.991\nVERZ.VERLUSTLEISTUNG = 0.75\nX\n" +
      kMarker +
      "\nACHSABSTAND = 1\nNORMALMODUL = 1\nNORMALEINGRIFFSWINKEL = 1\n"
      "SCHRAEGUNGSWINKEL_TEILK = 1 -16\nZAEHNEZAHL = 99 -76\nPROFILVERSCHIEBFAKTOR = 9 0.375\n"
      "KOPFKREISDURCHM = 99 -170.5\nFUSSKREISDURCHM = 99 -180.25\nWERKSTOFF = x 31CrMoV9\n"
      "SICHERHEIT_S_F = 2.3 2.4\nSICHERHEIT_SH = 1.3 1.4\nZAHNDICKE_KOPF = 9 1.5\nRESTDICKE = 9 1.25\n"
      "SPEZ_GLEITEN_KOPF = 0.3 0.2\nSPEZ_GLEITEN_FUSS = -0.3 -0.2\nPROFILUEBERDECKUNG = 1.8\n"
      "SPRUNGUEBERDECKUNG = 1.9\nGESAMTUEBERDECKUNG = 3.7\nBEZOGENES_KOPFSPIEL = 0.27 0.28\n"
      "VERZ.WIRKUNGSGRAD = 0.995\nVERZ.VERLUSTLEISTUNG = 0.25\nX\n";
  ReadSTplusResults(s, SplitLines(summary), {});
  EXPECT_EQ(s.a, 50.5);
  for (const tZahnrad* g : {&s.Sun, &s.Planet, &s.Ring}) {
    EXPECT_EQ(g->m_n, 2.25);
    EXPECT_DOUBLE_EQ(g->alpha_n, Rad(22.5));
  }
  EXPECT_DOUBLE_EQ(s.Sun.beta, Rad(15));
  EXPECT_DOUBLE_EQ(s.Planet.beta, Rad(-15));
  EXPECT_DOUBLE_EQ(s.Ring.beta, Rad(-16));
  EXPECT_EQ(s.Sun.z, 20);
  EXPECT_EQ(s.Planet.z, 28);
  EXPECT_EQ(s.Ring.z, -76);
  EXPECT_EQ(s.Sun.x, 0.25);
  EXPECT_EQ(s.Planet.x, -0.125);
  EXPECT_EQ(s.Ring.x, 0.375);
  EXPECT_EQ(s.Planet.d_a, 66.25);
  EXPECT_EQ(s.Ring.d_a, -170.5);
  EXPECT_EQ(s.Ring.d_f, -180.25);
  EXPECT_EQ(s.Sun.Werkstoff, "18CrNiMo7-6");
  EXPECT_EQ(s.Planet.Werkstoff, "16MnCr5");
  EXPECT_EQ(s.Ring.Werkstoff, "31CrMoV9");
  EXPECT_EQ(s.Planet.s_an, 0.8);
  EXPECT_EQ(s.Ring.s_an, 1.5);
  EXPECT_EQ(s.Planet.s_Kn, 0.6);
  EXPECT_EQ(s.Ring.s_Kn, 1.25);
  const double expected[][2] = {{s.S_FZ, 2.1},        {s.S_FPZ, 2.2},       {s.S_FPH, 2.3},        {s.S_FH, 2.4},
                                {s.S_HZ, 1.1},        {s.S_HPZ, 1.2},       {s.S_HPH, 1.3},        {s.S_HH, 1.4},
                                {s.zeta_Za, 0.5},     {s.zeta_PZa, 0.4},    {s.zeta_PHa, 0.3},     {s.zeta_Ha, 0.2},
                                {s.zeta_Zf, -0.6},    {s.zeta_PZf, -0.7},   {s.zeta_PHf, -0.3},    {s.zeta_Hf, -0.2},
                                {s.eps_alphaZP, 1.6}, {s.eps_betaZP, 1.7},  {s.eps_gammaZP, 3.3},  {s.eps_alphaPH, 1.8},
                                {s.eps_betaPH, 1.9},  {s.eps_gammaPH, 3.7}, {s.cStarZ, 0.25},      {s.cStarPZ, 0.26},
                                {s.cStarPH, 0.27},    {s.cStarH, 0.28},     {s.eta_ZP, 0.991},     {s.eta_PH, 0.995},
                                {s.P_VZP, 0.75},      {s.P_VPH, 0.25}};
  for (const auto& e : expected) EXPECT_EQ(e[0], e[1]);
  // The face width is not in the summary: it stays.
  EXPECT_EQ(s.Sun.b, bZ);
  const std::pair<const char*, const char*> edits[] = {
      {"PgsEdit_aZP", "  50.500"},    {"PgsEdit_alpha_n", " 22.5000"}, {"PgsEdit_betaZ", " 15.0000"},
      {"PgsEdit_betaP", "-15.0000"},  {"PgsEdit_betaH", "-16.0000"},   {"EditSTp_daH", "-170.5000"},
      {"EditSTp_dfP", " 55.2500"},    {"EditSTp_bZ", FloatToStrW(bZ, 8, 4).c_str()},
      {"PgsEdit_mn", "2.250000"},     {"PgsEdit_MaterialH", "31CrMoV9"}, {"PgsEdit_SFZ", "  2.100"},
      {"PgsEdit_SHH", "  1.400"},     {"PgsEdit_SBZP", "  0.000"},     {"PgsEdit_xP", "-0.125000"},
      {"PgsEdit_zH", "-76"},          {"PGSEdit_S_F2737", "0.000000"}, {"PgsEdit_S_FstV", "0.000000"}};
  for (const auto& [edit, text] : edits) EXPECT_EQ(s.Text(edit), text) << edit;
  // Every result edit of the results page gets a text, and only those change.
  EXPECT_EQ(PgsResultEdits().size(), 42u);
  tPgsDesign fresh = Stage();
  fresh.EditTexts.clear();
  ReadSTplusResults(fresh, SplitLines(summary), {});
  std::set<std::string> shown;
  for (const auto& [edit, text] : fresh.EditTexts) shown.insert(edit);
  EXPECT_EQ(shown, std::set<std::string>(PgsResultEdits().begin(), PgsResultEdits().end()));
}

// A summary that cannot be read changes nothing: no marker (a trailing blank or another case is no
// marker), a tooth number that is no integer or not whole.
TEST(PgsReadBackKeys, AFailedReadChangesNothing) {
  tPgsTestData env;
  struct tCase {
    std::string summary;
    const char* message;
  } cases[] = {{"SICHERHEIT_S_F = 2 2\n$ PLANETENGETRIEBE_TEIL2 \nX\n", "PLANETENGETRIEBE_TEIL2"},
               {"SICHERHEIT_S_F = 2 2\n$ Planetengetriebe_Teil2\nX\n", "PLANETENGETRIEBE_TEIL2"},
               {"SICHERHEIT_S_F = 2 2\n", "PLANETENGETRIEBE_TEIL2"},
               {"", "PLANETENGETRIEBE_TEIL2"},
               {"SICHERHEIT_S_F = 2 2\nZAEHNEZAHL = 24 x\n" + kMarker + "\n", "\"x\""},
               {"SICHERHEIT_S_F = 2 2\n" + kMarker + "\nZAEHNEZAHL = 1 -72.5\n", "\"-72.5\""}};
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.summary);
    tPgsDesign s = Stage();
    s.S_FZ = 1.5;
    s.SetText("PgsEdit_SFZ", "  1.500");
    const tPgsDesign before = s;
    try {
      ReadSTplusResults(s, SplitLines(c.summary), SplitLines(Sta("safety factor (cracks)  . . . . . S_FstA 2\n")));
      ADD_FAILURE() << "read";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(s.S_FZ, 1.5);
    EXPECT_EQ(s.S_FstA, 0);
    EXPECT_EQ(s.Sun.z, before.Sun.z);
    EXPECT_EQ(s.EditTexts, before.EditTexts);
  }
}

// ---- The calculation with a script in place of STplus ------------------------------------------

namespace {

// A script that writes the summary and, under the output name the configuration gives, a report
// with the ring gear's safeties.
std::string RatingScript(const tSTplusDir& dir, const std::string& summary = kSummary) {
  std::string printfSummary;
  for (char c : summary) printfSummary += c == '\n' ? std::string("\\r\\n") : std::string(1, c);
  return "out=$(sed -n 's/^Ausgabedatei = //p' STplus.cfg | tr -d '\\r')\n"
         "printf 'report\\r\\nStep 2:\\r\\nsafety factor (cracks)  . . . . . S_FstA 1.875\\r\\n"
         "Internal gear load capacity acc. FVA 389\\r\\n' > \"$out\"\n"
         "printf '" + printfSummary + "' > '" + PathString(dir.Sts()) + "'";
}

struct tPgsPlace {
  tPgsTestData env;
  tSTplusDir dir;
  tPgsPlace() {
    STplusSteFile = PathString(dir.path() / "ste" / "Pgs.ste");
    STplusStaFile = PathString(dir.path() / "sta" / "Pgs.sta");
  }
};

}  // namespace

TEST(PgsCalculation, WritesTheWorkingFileRunsAndReadsBack) {
  tPgsPlace place;
  place.dir.Program(RatingScript(place.dir));
  tPgsDesign s = Stage();
  s.StaFileName.clear();
  tPgsCalcOutput out = STplusCalculation(s);
  EXPECT_EQ(out.SteFile, fs::path(STplusSteFile));
  EXPECT_EQ(out.StaFile, fs::path(STplusStaFile));
  EXPECT_EQ(ReadFileBytes(out.SteFile), JoinLinesCRLF(SteFileLines(Stage())));
  EXPECT_EQ(ReadFileBytes(STplusConfigFile),
            "Eingabedatei = " + STplusSteFile + "\r\nAusgabedatei = " + STplusStaFile + "\r\n");
  EXPECT_EQ(s.S_FZ, 2.5);
  EXPECT_EQ(s.S_SLPH, 6.5);
  EXPECT_EQ(s.S_FstA, 1.875);
  ASSERT_EQ(out.ResultLines.size(), 4u);
  EXPECT_EQ(out.ResultLines[0], "");
  EXPECT_EQ(out.ResultLines[1], GetPgsResultHeader());
  EXPECT_EQ(out.ResultLines[2], GetPgsResultLine(s, STplusStaFile, "xxx"));
  EXPECT_EQ(out.ResultLines[3], "");
  EXPECT_TRUE(place.env.io.Errors().empty());
}

// A stage read from the user's file keeps that file: calculations write the working file only,
// and name the stage's own output file (the VDI 2737 safeties come from that run's report).
TEST(PgsCalculation, TheUsersFileKeepsItsBytes) {
  tPgsPlace place;
  place.dir.Program(RatingScript(place.dir));
  const fs::path user = place.dir.path() / "my stage.ste";
  const fs::path userSta = place.dir.path() / "my stage.sta";
  WriteFileAtomic(user, "the user's bytes\r\n");
  WriteFileAtomic(STplusStaFile, "old\nStep 2:\nsafety factor (cracks)  . . . . . S_FstA 7\n"
                                 "Internal gear load capacity acc. FVA 389\n");
  tPgsDesign s = Stage();
  s.SteFileName = PathString(user);
  s.StaFileName = PathString(userSta);
  for (int i = 0; i < 3; ++i) {
    tPgsCalcOutput out = STplusCalculation(s);
    EXPECT_EQ(out.StaFile, userSta);
    EXPECT_EQ(s.S_FstA, 1.875);
  }
  EXPECT_EQ(ReadFileBytes(user), "the user's bytes\r\n");
  EXPECT_TRUE(fs::exists(STplusSteFile));
  EXPECT_EQ(s.SteFileName, PathString(user));
}

// Every way a run fails: a message, no result, the stage as it was.
// A failed calculation leaves the stage's data as they were and takes away the results of an
// earlier rating (in the stage and on the results page), so that none is shown as this stage's.
TEST(PgsCalculation, AFailedRunKeepsTheStagesDataAndClearsItsResults) {
  struct tCase {
    const char* name;
    const char* program;  // nullptr: no program; "": the rating script
    const char* message;
    int config;  // 0 as made, 1 missing, 2 read-only
    const char* summary = nullptr;
  } cases[] = {{"missing program", nullptr, "could not be started", 0},
               {"non-zero exit", "exit 2", "exit code 2", 0},
               {"writes nothing", "exit 0", "wrote no summary", 0},
               {"configuration missing", "", "does not exist", 1},
               {"configuration read-only", "", "read-only", 2},
               {"summary of a gear pair", "", "PLANETENGETRIEBE_TEIL2", 0, "SICHERHEIT_S_F = 2.5 2.25\n"},
               {"tooth number no integer", "", "\"x\"", 0, "ZAEHNEZAHL = 24 x\n$ PLANETENGETRIEBE_TEIL2\n"}};
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.name);
    tPgsPlace place;
    if (c.program) place.dir.Program(*c.program ? c.program : RatingScript(place.dir, c.summary ? c.summary : kSummary));
    if (c.config == 1) fs::remove(STplusConfigFile);
    if (c.config == 2) fs::permissions(STplusConfigFile, fs::perms::owner_read);
    WriteFileAtomic(place.dir.Sts(), kSummary);  // an old summary
    tPgsDesign s = Stage();
    s.S_FZ = 1.25;
    s.S_HPH = 1.5;
    s.S_FstA = 2;
    s.zeta_PZa = 0.75;
    s.eta_PH = 0.99;
    s.P_VZP = 12.5;
    s.STplusWarnings = {"gear 1 is undercut"};
    s.SetText("PgsEdit_SFZ", "  1.250");
    s.SetText("PgsEdit_mn", "2.000000");
    const tPgsDesign before = s;
    try {
      STplusCalculation(s);
      ADD_FAILURE() << "rated";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(s.S_FZ, 0);
    EXPECT_EQ(s.S_HPH, 0);
    EXPECT_EQ(s.S_FstA, 0);
    // Nothing else of the earlier rating stays either: specific sliding, efficiency, power loss,
    // its warnings.
    EXPECT_EQ(s.zeta_PZa, 0);
    EXPECT_EQ(s.eta_PH, 0);
    EXPECT_EQ(s.P_VZP, 0);
    EXPECT_TRUE(s.STplusWarnings.empty());
    EXPECT_FALSE(HasPgsRating(s));
    EXPECT_EQ(SteFileLines(s), SteFileLines(before));
    std::map<std::string, std::string> texts = before.EditTexts.Texts();
    for (const std::string& edit : PgsResultEdits()) texts[edit] = "";
    EXPECT_EQ(s.EditTexts.Texts(), texts);
  }
}

// A value that cannot be written stops before anything runs.
TEST(PgsCalculation, AStageThatCannotBeWrittenRunsNothing) {
  tPgsPlace place;
  place.dir.Program("touch ran; " + RatingScript(place.dir));
  tPgsDesign s = Stage();
  s.p = 0;
  s.Checks.TstatZ = true;
  EXPECT_THROW(STplusCalculation(s), EPgsError);
  EXPECT_FALSE(fs::exists(fs::path(STplusPath) / "ran"));
  EXPECT_FALSE(fs::exists(STplusSteFile));
}
