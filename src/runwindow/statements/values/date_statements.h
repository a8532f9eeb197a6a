#pragma once

// CALENDRIER and FCALENDRIER (the month calendars Vdate and FVdate), DATE and FDATE (the date
// pickers DTPicker and FDTPicker): one control a layer, no element number.

#include "runwindow/control_kind.h"

class QDate;
class QString;

namespace forms {
class DateControl;
}

namespace runwindow {

class StatementHost;
class StatementIo;

enum class DateKind { Calendar, Picker };

void execDate(StatementIo& io, StatementHost& host, DateKind kind, Layer layer);

// The calendar or picker of a layer, made hidden the first time it is asked for.
forms::DateControl& dateControl(StatementHost& host, DateKind kind, Layer layer);

// Dates as text in the user's short date form, and back (an invalid date when the text is none).
QString dateText(const QDate& date);
QDate dateFromText(const QString& text);

}
