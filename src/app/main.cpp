/*
 * Sets up the application, its language and icon, then runs the main window's event loop inside
 * RunGuarded.
 */
#include "app/Quorvantis.h"
#include "app/SecondaryWindows.h"
#include "app/StartupGuard.h"
#include "app/Translation.h"
#include "dialogs/Logo.h"

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  InstallSystemLanguage(application);
  TApplication::setWindowIcon(AnchorIcon());
  // Lets the desktop match the window to the installed entry and its icon.
  TApplication::setDesktopFileName(QStringLiteral("example.quorvantis.Quorvantis"));
  return RunGuarded(
      [&application] {
        TMainProjectForm MainProjectForm;
        // Declared after the main form, so it is destroyed first, while the form still exists.
        const TSecondaryWindows secondaryWindows = CreateSecondaryWindows(MainProjectForm);
        MainProjectForm.show();
        TApplication::exec();
        application.RethrowPending();
      },
      ShowErrorBox);
}
