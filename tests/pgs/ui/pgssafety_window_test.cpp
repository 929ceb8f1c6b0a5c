// A safety below its minimum is seen: data/Planetenstufe.ste rates the sun's flank safety at 0.973
// and the ring gear's VDI 2737 root safety at 0.748, below the minimums the file gives. The window
// shows them red and names them in its rating summary, the report lists them under its warnings,
// and the result window's line shows their fields red.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>
#include <filesystem>

#include "app/ui/widgets.h"
#include "pgs/ui/pgsuitest.h"

namespace fs = std::filesystem;

TEST(PgsSafetyShortfall, TheSafetiesBelowTheirMinimumAreRed) {
  tPgsRatingEnv env;
  tPgsDesign design;
  TPGS w(&design);
  const fs::path sample = env.dir.path() / "Planetenstufe.ste";
  fs::copy_file(fs::path(TEST_DATA_DIR) / "Planetenstufe.ste", sample);
  w.show();
  env.io.openAnswers.push_back(sample);
  env.result.ResultMemo->clear();
  w.OpenSteFile();
  ASSERT_TRUE(env.io.Errors().empty()) << env.io.Errors()[0];

  EXPECT_NEAR(design.S_HZ, 0.973, 5e-4);
  EXPECT_NEAR(design.S_F2737, 0.748, 5e-4);
  ASSERT_GT(design.S_HminZP, design.S_HZ);
  ASSERT_GT(design.S_FminPH, design.S_F2737);
  // Every safety held against the minimum of its mesh (the ring gear's VDI 2737 root safety
  // against the planet - ring gear root minimum): red exactly when below it.
  struct tCase {
    const char* edit;
    int field;  // in the result line
    double value, minimum;
  } cases[] = {{"PgsEdit_SFZ", 1, design.S_FZ, design.S_FminZP},   {"PgsEdit_SFPZ", 2, design.S_FPZ, design.S_FminZP},
               {"PgsEdit_SFPH", 3, design.S_FPH, design.S_FminPH}, {"PgsEdit_SFH", 4, design.S_FH, design.S_FminPH},
               {"PgsEdit_SHZ", 5, design.S_HZ, design.S_HminZP},   {"PgsEdit_SHPZ", 6, design.S_HPZ, design.S_HminZP},
               {"PgsEdit_SHPH", 7, design.S_HPH, design.S_HminPH}, {"PgsEdit_SHH", 8, design.S_HH, design.S_HminPH},
               {"PGSEdit_S_F2737", 13, design.S_F2737, design.S_FminPH}};
  std::vector<int> shortFields;
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.edit);
    const bool below = c.value < c.minimum;
    if (below) shortFields.push_back(c.field);
    EXPECT_EQ(w.Edit(c.edit)->property(kShortLook).toBool(), below);
    EXPECT_EQ(w.Edit(c.edit)->styleSheet().contains(kShortStyle), below);
  }
  EXPECT_TRUE(w.Edit("PgsEdit_SHZ")->property(kShortLook).toBool());
  EXPECT_TRUE(w.Edit("PGSEdit_S_F2737")->property(kShortLook).toBool());

  const std::string summary = w.findChild<QLabel*>("Label_SafetyShortfall")->text().toStdString();
  EXPECT_NE(summary.find("S_H sun = 0.973 < S_Hmin sun - planet = "), std::string::npos) << summary;
  EXPECT_NE(summary.find("S_F ring gear (VDI 2737) = 0.748 < S_Fmin planet - ring gear = "), std::string::npos) << summary;
  const std::string warned = w.findChild<QLabel*>("Label_STplusWarnings")->text().toStdString();
  EXPECT_NE(warned.find("the flank safety S_H of the sun in the sun - planet mesh is 0.973, below its minimum S_Hmin = "),
            std::string::npos)
      << warned;
  EXPECT_NE(warned.find("the ring gear's root safety S_F after VDI 2737 (stand-in) is 0.748, below the minimum S_Fmin = "),
            std::string::npos)
      << warned;

  // The rating's line in the result window: the short fields red.
  const auto lines = env.result.Lines();
  const auto line = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("STplus output file = ", 0) == 0; });
  ASSERT_NE(line, lines.end());
  EXPECT_EQ(env.result.MarkedFields(static_cast<int>(line - lines.begin())), shortFields) << *line;
}
