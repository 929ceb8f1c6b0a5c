// A gear set in mesh, in its transverse section: where each gear sits, how far it is turned, the
// line of action of each mesh with its ends and the points of contact, the tip clearances, the gaps
// between neighbouring planets, and the places of what the gear checks and the rating warn of.
//
// The set is kind-independent: a gear pair, a planetary stage and a stepped planetary stage each
// describe themselves as gears, placed bodies and meshes (sgs/sgsmesh.h, pgs/pgsmesh.h,
// spgs/spgsmesh.h), and this file places and turns them.
//
// Frame and conventions: millimetres and radians, the set's axis (the sun's, gear 1's) at the
// origin, angles counter-clockwise. A body's turn rho places the gear's own outline, drawn with a
// tooth space centred on its +y axis (tooth centre lines at pi/2 +- pi/|z|), turned by rho about its
// centre. The input gear turns by the input angle phi; every gear turns at its own ratio, and in a
// planetary set the carrier turns by phi / i_ZS with the ring gear held.
//
// Flanks are the involutes of each gear's base circle with the tooth thickness the rating uses (the
// upper allowance of the tolerance series taken off), so every flank that touches lies on its
// mesh's line of action. The driving gear of each mesh (the input side) touches its mate with the
// flanks that carry the load; the other flanks stand the circumferential backlash j_t apart.
#pragma once

#include <string>
#include <vector>

class tZahnrad;

struct tMeshPoint {
  double x = 0, y = 0;
};

// One gear of the set as the mesh needs it (magnitudes; z negative for an internal gear).
struct tMeshGear {
  std::string noun;      // "gear 1", "sun", "ring-side planet" (gearmodel/gearnames.h)
  std::string sentence;  // the gear as a sentence names it ("gear 1", "the sun")
  int z = 0;
  double m_n = 0;
  double r = 0;     // reference radius
  double r_b = 0;   // base radius
  double r_a = 0;   // tip radius
  double r_Fa = 0;  // tip form radius (tip less the edge break)
  double r_f = 0;   // root radius
  double r_Ff = 0;  // root form radius
  // Half the angle the tooth covers at the base circle, with the allowance: inv alpha_t + s_t/d for
  // an external gear; for an internal gear s_t/|d| - inv alpha_t, so that the tooth covers
  // 2 (psi + inv alpha) at the radius of pressure angle alpha.
  double psi = 0;
  double s_t = 0;     // transverse tooth thickness on the reference circle with the allowance
  double s_an = 0;    // normal tooth thickness at the tip, with the allowance (as the rating has it)
  double s_anMin = 0; // its minimum s_an* m_n (0: none)
};

// The gear as the mesh needs it: its diameters, tooth thickness with the upper allowance
// (s_t + A_sne / cos beta), its normal tip thickness with the allowance and that thickness's minimum.
tMeshGear MeshGearOf(const tZahnrad& g, const std::string& noun, const std::string& sentence);

// Half the tooth angle at the radius R (|R| >= r_b): psi - inv alpha for an external gear,
// psi + inv alpha for an internal one.
double HalfToothAngle(const tMeshGear& g, double R);

// The angles of the planets' centres about the axis, planet 0 at 0: the places, nearest to equal
// spacing, where a planet meshes with the sun and the ring gear as planet 0 does. The stepped planet
// (zPZ teeth on the sun, zPH on the ring gear; zPZ = zPH for a plain planet) fits every multiple
// of 2 pi g / N with N = zZ zPH - zPZ zH and g = gcd(zPZ, zPH) (zH negative); planet k takes the
// multiple nearest to 2 pi k / p, so equally spaced planets where N / g is a multiple of p.
std::vector<double> PlanetAssemblyAngles(int zZ, int zPZ, int zPH, int zH, int p);

// A gear placed in the set: one per gear of a pair, one per planet.
struct tMeshBody {
  int gear = 0;        // index into tMeshSet::gears
  int planet = -1;     // planet number 0..p-1, -1 for a gear on the axis (and for a pair)
  int step = 0;        // stepped set: 0 the sun's step, 1 the ring gear's step
  tMeshPoint centre;   // its centre with the carrier at 0
  int shaft = -1;      // a body on the same shaft (the other step of a stepped planet): turns with it
  double rate = 0;     // turn per input angle, relative to the carrier
  double rho0 = 0;     // turn at input angle 0, relative to the carrier (set by PlaceMeshSet)
};

// A mesh: the driving body pushes the driven one.
struct tMeshLink {
  int driver = 0, driven = 0;  // body indices
  std::string name;            // "the gear pair", "the sun - planet mesh"
  // Set by PlaceMeshSet, with the carrier at 0:
  double a = 0;                // centre distance
  double alpha_wt = 0;         // working transverse pressure angle
  bool internal = false;
  tMeshPoint T1, T2;           // where the line of action touches the driver's and the driven base circle
  tMeshPoint u;                // unit direction of the line of action, from T1 into the path of contact
  double sP = 0;               // pitch point, measured from T1 along u
  double sA = 0, sE = 0;       // ends of the path of contact: the active tips of the driven and the driver
  double sTipDriven = 0, sTipDriver = 0;  // where each tip form circle crosses the line (unlimited)
  double p_bt = 0;             // base pitch
  double j_t = 0;              // circumferential backlash on the working pitch circles
  // Gap between the loaded flanks along the line (0 where they touch; not 0 only where both bodies
  // were placed by other meshes and do not fit, as planets off their assembly angles).
  double driveGap = 0;
  double c1 = 0, c2 = 0;       // tip clearances at the driver's tip and at the driven gear's tip
};

// The whole set.
struct tMeshSet {
  std::string kind;  // "pair", "planetary", "stepped"
  std::vector<tMeshGear> gears;
  std::vector<tMeshBody> bodies;
  std::vector<tMeshLink> meshes;
  double carrierRate = 0;    // carrier turn per input angle (0 for a pair)
  double carrierRadius = 0;  // radius of the planets' centres (0 for a pair)
  int planets = 0;
  // The smallest gap between neighbouring planets' tip circles the fit rule allows, per step.
  double gapMin[2] = {0, 0};
  bool twoSteps = false;
};

// Sets each mesh's geometry and each body's turn at input angle 0: the first body keeps its turn;
// each mesh, in order, turns its driven body (unless an earlier mesh placed it) so that the
// load-carrying flanks touch on the line of action; its driver must be placed already.
// Throws EGearCalcError when a mesh has no line of action (centre distance not above the base radii'
// sum or difference) or no path of contact.
void PlaceMeshSet(tMeshSet& set);

// What a mark on the picture stands for.
enum class tMeshMarkKind { Interference, ThinTip, PlanetGap, TipClearance, Other };

// A warning of the gear check or of the rating, at its place.
struct tMeshWarning {
  tMeshMarkKind kind = tMeshMarkKind::Other;
  std::string text;        // the warning's words
  bool fromRating = false;
  // Where it is: a point of a mesh's line of action (mesh, s), a tooth tip of a body (body), a gap
  // between two neighbouring planets (body, other) or a tip clearance (mesh, at the driver's tip
  // when atDriver).
  int mesh = -1, body = -1, other = -1;
  double s = 0;
  bool atDriver = true;
};

// The gear check of the set: interference (a tip reaching below its mate's root form circle, or past
// its base circle, on the line of action), a tip thinner than its minimum (the normal tip thickness
// with the allowance below s_an* m_n, the rating's rule), neighbouring planets whose tip circles come
// closer than the fit rule allows, a tip clearance below its minimum (a tip circle reaching into the
// mate's root circle: a negative clearance, the rating's rule).
std::vector<tMeshWarning> MeshGearCheck(const tMeshSet& set);

// The rating's warnings placed where they happen: interference, a thin tip and a negative tip clearance,
// found by the gears and the mesh they name; a warning of another kind keeps no place (kind Other).
std::vector<tMeshWarning> PlaceRatingWarnings(const tMeshSet& set, const std::vector<std::string>& warnings);

// What the picture marks: the gear check's warnings and the rating's (the words of the last rating
// of the design, which the design drops whenever it changes, so that they show only while the
// design is the one that was rated). A check warning is left out where the rating warns of the same
// kind at the same place.
std::vector<tMeshWarning> MeshWarnings(const tMeshSet& set, const std::vector<std::string>& ratingWarnings);

// A labelled value on the picture (a tip clearance, the gap between two planets).
struct tMeshLabel {
  tMeshPoint at;
  std::string text;
  int step = 0;  // the step of a stepped set it belongs to
};

// A placed body at one input angle.
struct tMeshPose {
  tMeshPoint centre;
  double rho = 0;  // turn in the fixed frame
};

// The set at one input angle.
struct tMeshFrame {
  double phi = 0, carrier = 0;
  std::vector<tMeshPose> poses;  // per body
  struct tLine {
    tMeshPoint T1, T2, A, E;           // tangent points and path ends
    std::vector<tMeshPoint> contacts;  // points of contact
    int step = 0;
  };
  std::vector<tLine> lines;  // per mesh
  std::vector<tMeshLabel> clearances;  // tip clearances (two per pair of gears in mesh)
  std::vector<tMeshLabel> gaps;        // gaps between neighbouring planets
  struct tMark {
    tMeshPoint at;
    std::string text;
    tMeshMarkKind kind;
    int step = 0;
  };
  std::vector<tMark> marks;
};

// The step (0 or 1) a mesh of a stepped set belongs to: its driver's.
int MeshStep(const tMeshSet& set, int mesh);

// The set at input angle phi with the warnings at their places.
tMeshFrame MeshFrameAt(const tMeshSet& set, double phi, const std::vector<tMeshWarning>& warnings = {});

// A point given in the body's own frame (its outline's), placed by its pose.
tMeshPoint Place(const tMeshPose& pose, tMeshPoint p);

// One pitch of an involute outline of the gear (flanks the involute of its base circle, a tip arc and
// a root arc; below the base circle a radial line), in the outline convention above: polar angles
// from pi/2 - pi/|z| to pi/2 + pi/|z|, a tooth space centred on +y. Chord error at most chordTol.
std::vector<tMeshPoint> InvolutePitchOutline(const tMeshGear& g, double chordTol = 1e-4);
// The whole closed outline: the pitch turned |z| times.
std::vector<tMeshPoint> WholeMeshOutline(const std::vector<tMeshPoint>& pitch, int z);
