#pragma once

class QWidget;

// Once `window` has been painted and shown for the first time, prints the
// process's resident memory in kB on one line of stdout and ends the event
// loop. The startup benchmark times a program from its start to that line.
void ReportFirstPaint(QWidget& window);
