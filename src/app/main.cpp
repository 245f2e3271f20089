#include "Logo.h"
#include "Quorvantis.h"
#include "SecondaryWindows.h"
#include "StartupGuard.h"

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  TApplication::setWindowIcon(AnchorIcon());
  return RunGuarded(
      [&application] {
        TMainProjectForm MainProjectForm;
        const TSecondaryWindows secondaryWindows = CreateSecondaryWindows(MainProjectForm);
        MainProjectForm.show();
        TApplication::exec();
        application.RethrowPending();
      },
      ShowErrorBox);
}
