// The captions of the design windows and their finders are drawn as written: no tab, button,
// check box or group box takes an '&' of its text for the mark of a keyboard shortcut (which
// would hide the '&' and underline the next letter), in any language of the stepped windows.
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "app/stplussettings.h"
#include "app/textfile.h"
#include "app/userio.h"
#include "pgs/ui/pgsfinderform.h"
#include "pgs/ui/pgsform.h"
#include "pgs/ui/pgsforms.h"
#include "program/ui/appstart.h"
#include "sgs/ui/sgsfinderform.h"
#include "sgs/ui/sgsform.h"
#include "spgs/spgsdesign.h"
#include "spgs/spgssearch.h"
#include "spgs/ui/spgsfinderform.h"
#include "spgs/ui/spgsunit.h"
#include "support/captions.h"
#include "support/tempdir.h"

TEST(WindowCaptions, NoCaptionOfADesignWindowOrFinderMarksAShortcut) {
  tTempDir dir;
  tCurrentDir cd(dir.path());
  tScriptedUserIO io;
  tUserIOScope scope(io);
  WriteLinesCRLF(dir.path() / "STplusTool.cfg", {"STplusWstFile = none.wst"});
  ReadSTplusSettings(dir.path());
  {
    tApplicationWindows program;
    constexpr double kDeg = std::numbers::pi / 180;
    tSpgsDesign design(25, 46, 23, -97, 3, 63.0, 17.5 * kDeg, 17.5 * kDeg, 32.82 * kDeg,
                       BalanceAxialForceH(25, 46, 23, -97, 63, 32.82 * kDeg), 31.32, 1.4, 0.39, 1.0, 4780, 450);
    TSpgs stepped(&design);
    ASSERT_NE(PGS, nullptr);
    ASSERT_NE(Sgs, nullptr);
    ASSERT_NE(PGSFinderForm, nullptr);
    ASSERT_NE(SgsFinderForm, nullptr);
    ASSERT_NE(SPGSFinderForm, nullptr);
    const std::pair<const char*, QWidget*> windows[] = {{"TPGS", PGS},
                                                        {"TSgs", Sgs},
                                                        {"TSpgs", &stepped},
                                                        {"TPGSFinderForm", PGSFinderForm},
                                                        {"TSgsFinderForm", SgsFinderForm},
                                                        {"TSPGSFinderForm", SPGSFinderForm}};
    // The layout's texts first, then each language of the stepped windows.
    for (const char* language : {"", "Deutsch", "Chinese", "English"}) {
      if (*language) {
        stepped.SetLanguage(language);
        SPGSFinderForm->SetLanguage(language);
      }
      for (const auto& [name, window] : windows) {
        const auto captions = CaptionsOf(window);
        EXPECT_FALSE(captions.empty()) << name;
        for (const auto& [where, text] : captions)
          EXPECT_FALSE(HasShortcutMark(text)) << language << " " << name << " " << where.toStdString() << ": \""
                                              << text.toStdString() << "\"";
      }
    }
    // The caption with ampersands, as drawn.
    bool found = false;
    for (const auto& [where, text] : CaptionsOf(PGS))
      found = found || ShownCaption(text) == " Material & Quality & Oil ";
    EXPECT_TRUE(found);
  }
  ClearSTplusSettings();
}
