#pragma once

#include <QMetaType>
#include <QString>

// How a check or an update attempt ended.
enum class TUpdateOutcome {
  // Nothing newer is published.
  UpToDate,
  // The update dialog shows the offer; its "Yes" goes on from there.
  Offered,
  CheckFailed,
  // "Yes" was refused before anything was fetched: the published version is
  // not newer than this one.
  NotInstalled,
  UpdateFailed,
  // The new program runs; this one should close.
  Started,
};

// The outcome and, where the user is to be told, the words to show: a
// window title and a message.
struct TUpdateReport {
  TUpdateOutcome outcome = TUpdateOutcome::UpToDate;
  QString title;
  QString text;
};

Q_DECLARE_METATYPE(TUpdateReport)
