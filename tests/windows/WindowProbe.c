/* Reports where Windows puts a top-level window and its client area, so that
   the Windows session check measures what the window system did rather than
   what the program asked for.

     WindowProbe.exe "Window title"
   prints one line per visible top-level window of that title:
     frame LEFT TOP RIGHT BOTTOM client LEFT TOP WIDTH HEIGHT
   (screen coordinates; client LEFT TOP is the client origin on the screen)
   and exits 1 when there is none.

     WindowProbe.exe --ask-uia "Window title"
   sends each such window the request a UI Automation client starts with
   (WM_GETOBJECT for the UI Automation root), which makes a Qt program load
   UIAutomationCore.dll and switch its accessibility on. */
#include <windows.h>
#include <stdio.h>

static const wchar_t* wanted;
static int found;
static int askUia;

static BOOL CALLBACK Report(HWND window, LPARAM unused) {
  wchar_t title[256];
  RECT frame, client;
  POINT origin = {0, 0};
  (void)unused;
  if (!IsWindowVisible(window) || GetWindowTextW(window, title, 256) == 0 ||
      wcscmp(title, wanted) != 0) {
    return TRUE;
  }
  if (askUia) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, WM_GETOBJECT, 0, (LPARAM)-25 /* UiaRootObjectId */,
                        SMTO_ABORTIFHUNG, 30000, &answer);
  }
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  ClientToScreen(window, &origin);
  printf("frame %ld %ld %ld %ld client %ld %ld %ld %ld\n", frame.left, frame.top, frame.right,
         frame.bottom, origin.x, origin.y, client.right - client.left,
         client.bottom - client.top);
  found = 1;
  return TRUE;
}

int wmain(int argc, wchar_t** argv) {
  askUia = argc == 3 && wcscmp(argv[1], L"--ask-uia") == 0;
  if (argc != 2 && !askUia) {
    fprintf(stderr, "usage: WindowProbe.exe [--ask-uia] TITLE\n");
    return 2;
  }
  wanted = argv[argc - 1];
  EnumWindows(Report, 0);
  return found ? 0 : 1;
}
