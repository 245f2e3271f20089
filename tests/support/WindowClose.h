#pragma once

// Asks an X window to close, as the close button of its title bar does
// (WM_DELETE_WINDOW). Kept apart: Xlib's macros clash with Qt's names.
bool RequestWindowClose(unsigned long window);
