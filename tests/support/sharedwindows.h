// The shared result and trace windows, made and set for one test and taken away at its end.
#pragma once

#include "app/ui/forms.h"
#include "app/ui/infoform.h"
#include "app/ui/resultform.h"

struct tWindows {
  TResultForm results;
  TMyInfoForm info;
  tWindows() {
    ResultForm = &results;
    MyInfoForm = &info;
  }
  ~tWindows() {
    ResultForm = nullptr;
    MyInfoForm = nullptr;
  }
};
