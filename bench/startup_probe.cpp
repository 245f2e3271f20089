/*
 * Builds the game's main form and secondary windows, shows the form and runs the event loop until
 * the first-paint report ends it.
 */
#include "FirstPaintReport.h"
#include "app/Quorvantis.h"
#include "app/SecondaryWindows.h"
#include "app/StartupGuard.h"
#include "dialogs/Logo.h"

// The program's start-up, with the first-paint report added.
int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  TApplication::setWindowIcon(AnchorIcon());
  TMainProjectForm MainProjectForm;
  const TSecondaryWindows secondaryWindows = CreateSecondaryWindows(MainProjectForm);
  // Installed before show, so the first paint cannot be missed.
  ReportFirstPaint(MainProjectForm);
  MainProjectForm.show();
  return TApplication::exec();
}
