#include "FirstPaintReport.h"
#include "app/Quorvantis.h"
#include "app/SecondaryWindows.h"
#include "app/StartupGuard.h"
#include "app/Translation.h"
#include "dialogs/Logo.h"

// The program's start-up, its language the system's as in main(), with the
// first-paint report added.
int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  InstallSystemLanguage(application);
  TApplication::setWindowIcon(AnchorIcon());
  TMainProjectForm MainProjectForm;
  const TSecondaryWindows secondaryWindows = CreateSecondaryWindows(MainProjectForm);
  ReportFirstPaint(MainProjectForm);
  MainProjectForm.show();
  return TApplication::exec();
}
