// A value that is not finite never reaches a file, a result line or an edit as a believable number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/numtext.h"
#include "app/resultline.h"
#include "app/textfile.h"
#include "sgs/sgsdesign.h"
#include "sgs/sgsste.h"
#include "sgs/sgstestenv.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A ".ste" file of a design holding a load that is not a number is not written: the write stops
// with a message naming the value, and the file written before stays as it was.
TEST(NonFiniteValues, SteFileIsNotWrittenAndTheOldOneStays) {
  tSgsTestData data;
  tTempDir dir;
  const fs::path file = dir.path() / "Sgs.ste";
  tSgsDesign s = tSgsDesign::CreateByKStar(17, 52, 0.0, 8.337, 1.0, 444.5, 15000);
  WriteSteFile(s, file);
  const std::string before = ReadFileBytes(file);
  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    tSgsDesign t = s;
    t.T_stat = bad;
    try {
      WriteSteFile(t, file);
      ADD_FAILURE() << "a file was written with " << bad;
    } catch (const ENonFiniteError& e) {
      EXPECT_TRUE(Contains(e.what(), NonFiniteName(bad))) << e.what();
    }
    EXPECT_EQ(ReadFileBytes(file), before);
    EXPECT_FALSE(Contains(before, "nan") || Contains(before, "inf"));
  }
}

// A result line with a value that is not finite is not built; the message names the field and
// the value.
TEST(NonFiniteValues, ResultLineNamesTheFieldAndTheValue) {
  tResultLineBuilder b("23/70");
  b.Value(1.5, 6, 3).Int(7);
  try {
    b.Value(-std::numeric_limits<double>::infinity(), 6, 3);
    ADD_FAILURE() << "the line took an infinity";
  } catch (const ENonFiniteError& e) {
    EXPECT_TRUE(Contains(e.what(), "Field 4")) << e.what();
    EXPECT_TRUE(Contains(e.what(), "-infinity")) << e.what();
  }
  EXPECT_EQ(tResultLineBuilder("a").Value(1.5, 6, 3).Finish("x"), "a; 1.500;x");
}

}  // namespace
