/*
 * Drives one calendar and one date picker for each layer, found by control name instead of element
 * number. execDate gets the control from dateControl, which makes it on first use, so any option
 * may come first; DateStatement then runs the option letter on it. The date itself lives in the
 * control, and results go back to the script through io. dateText and dateFromText convert between
 * dates and text with the default locale.
 */
#include "runwindow/statements/values/date_statements.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "forms/control.h"
#include "runwindow/statements/sheet_protocol.h"

#include "common/user_messages.h"
#include "forms/date_controls.h"

#include <QLocale>

#include <algorithm>

namespace runwindow {

namespace {

// Both are indexes into the language table where a run of names begins. storeNames adds an offset
// to them, so the names must stay consecutive, Sunday to Saturday and January to December.
constexpr int firstDayName = 87;   // Sunday
constexpr int firstMonthName = 94; // January

const char* controlName(DateKind kind, Layer layer)
{
    if (kind == DateKind::Calendar)
        return layer == Layer::Sheet ? "Vdate" : "FVdate";
    return layer == Layer::Sheet ? "DTPicker" : "FDTPicker";
}

template <class T>
T* makeDateControl(StatementHost& host, const char* name, Layer layer)
{
    QWidget* container = layer == Layer::Sheet ? static_cast<QWidget*>(host.sheet()) : host.clientArea();
    T* control = host.addControl<T>(name, -1, container);
    // Asking for a control must not make it appear; options A and C show it.
    control->setVisible(false);
    return control;
}

struct DateStatement {
    StatementIo& io;
    StatementHost& host;
    DateKind kind;
    Layer layer;
    forms::DateControl& control;

    bool calendar() const { return kind == DateKind::Calendar; }

    // nullopt means the number could not be read. Callers have to test that before the value,
    // since a flag of 0 is a valid answer.
    std::optional<int> flag()
    {
        const auto n = io.number();
        if (!n)
            return std::nullopt;
        return kiv::wholeInRange(truncated(*n), 0, 1);
    }

    void setToday() { control.setDate(QDate::currentDate()); }

    void create()
    {
        // Properties are set group by group as the arguments are read, so a failed read keeps the
        // earlier ones and skips the rest, including showing the control.
        const auto a = io.numbers(4, true);
        if (!a)
            return;
        setProperty(&control, "Left", placedX(host, layer, (*a)[0]));
        setProperty(&control, "Top", (*a)[1]);
        // The last two numbers depend on the kind: appearance and border for a calendar, width and
        // height for a picker.
        if (calendar()) {
            setProperty(&control, "Appearance", kiv::ClampValue((*a)[2], 0, 1));
            setProperty(&control, "BorderStyle", kiv::ClampValue((*a)[3], 0, 1));
        } else {
            setProperty(&control, "Width", (*a)[2]);
            setProperty(&control, "Height", (*a)[3]);
        }
        const auto font = io.text();
        if (!font)
            return;
        setProperty(&control, "FontName", *font);
        const auto rest = io.numbers(3, true);
        if (!rest)
            return;
        setProperty(&control, "FontSize", (*rest)[0]);
        bindHandlerTag(&control, (*rest)[1], (*rest)[2]);
        zOrder(&control, 0);
        setProperty(&control, "Visible", true);
        // Creating again reuses the same control, so this also replaces a date chosen earlier.
        setToday();
    }

    void move()
    {
        const auto a = io.numbers(calendar() ? 2 : 4, true);
        if (!a)
            return;
        if (!calendar()) {
            // There is no element number in front, so the place values start at index 0.
            place(host, layer, &control, *a, 0);
            return;
        }
        setProperty(&control, "Left", placedX(host, layer, (*a)[0]));
        setProperty(&control, "Top", (*a)[1]);
    }

    void runTag()
    {
        const auto mode = io.number();
        if (!mode || !control.isShownFlag())
            return;
        // A hidden control doesn't run its tag in either mode. Mode 1 also requires it to be
        // enabled, while mode 0 runs the tag of a disabled one.
        if (kiv::ClampValue(truncated(*mode), 0, 1) == 1 && !control.isEnabledFlag())
            return;
        runHandlerTag(io, &control);
    }

    void font()
    {
        const auto size = io.number();
        if (!size)
            return;
        const auto name = io.text();
        if (!name)
            return;
        const base::Text trimmed = trimSpaces(*name);
        if (calendar()) {
            // A blank name leaves a calendar's font alone, size included. A picker takes the name
            // and size as given and goes on to read its two style numbers.
            if (trimmed.empty())
                return;
            setProperty(&control, "FontName", trimmed);
            setProperty(&control, "FontSize", truncated(*size));
            return;
        }
        setProperty(&control, "FontName", trimmed);
        setProperty(&control, "FontSize", truncated(*size));
        if (const auto a = io.numbers(2, true))
            applyFontStyle(&control, trimmed, truncated(*size), (*a)[0], (*a)[1]);
    }

    void storeNames()
    {
        const QDate date = control.date();
        const base::LanguageTable& texts = common::LanguageTexts();
        // Qt counts Monday as 1 and Sunday as 7, so % 7 moves Sunday to 0: Sunday gives 87 and
        // Wednesday 87 + 3 = 90. Months count from 1, so March gives 94 + 3 - 1 = 96. The month is
        // stored only when storing the day succeeded.
        if (io.storeText(base::TextView(texts.text(firstDayName + date.dayOfWeek() % 7))))
            io.storeText(base::TextView(texts.text(firstMonthName + date.month() - 1)));
    }

    void dateAsText()
    {
        const auto mode = flag();
        if (!mode)
            return;
        // Mode 0 gives the date out as text; mode 1 reads a text and sets the date from it, with
        // blank text changing nothing.
        if (*mode == 0) {
            io.storeText(qttext::fromQString(dateText(control.date())));
            return;
        }
        const auto text = io.text();
        if (!text || trimSpaces(*text).empty())
            return;
        control.setDate(dateFromText(qttext::toQString(trimSpaces(*text))));
    }

    void colours()
    {
        static constexpr const char* calendarColours[] = { "BackColor", "ForeColor", "MonthBackColor",
            "TitleBackColor", "TitleForeColor", "TrailingForeColor" };
        static constexpr const char* pickerColours[] = { "CalendarBackColor", "CalendarForeColor",
            "CalendarTitleBackColor", "CalendarTitleForeColor", "CalendarTrailingForeColor" };
        // The count must match the list of names picked in the loop, which is indexed by argument
        // position: six for a calendar, five for a picker, which has no month background here.
        const auto a = io.numbers(calendar() ? 6 : 5, true);
        if (!a)
            return;
        for (std::size_t i = 0; i < a->size(); ++i)
            setProperty(&control, calendar() ? calendarColours[i] : pickerColours[i], (*a)[i]);
    }

    void selectDay()
    {
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        const int day = kiv::wholeInRange((*a)[0], 1, 31);
        // The day goes to 1 first so that no step passes through an impossible date: from 31
        // January, setting month 2 directly would mean 31 February. The wanted day comes last,
        // once year and month fix the month's length.
        setProperty(&control, "Day", 1);
        setProperty(&control, "Month", kiv::ClampValue((*a)[1], 1, 12));
        setProperty(&control, "Year", (*a)[2]);
        const int last = control.date().daysInMonth();
        // Day 31 in February 2023 selects the 28th and stores 0; day 15 selects the 15th and
        // stores 1.
        setProperty(&control, "Day", std::min(day, last));
        io.storeNumber(day <= last ? 1 : 0);
    }

    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B':
            if (const auto f = flag())
                setProperty(&control, "Enabled", *f != 0);
            return;
        case 'C':
            if (const auto f = flag())
                setProperty(&control, "Visible", *f != 0);
            return;
        case 'D':
            if (const auto f = flag())
                zOrder(&control, *f);
            return;
        case 'E': move(); return;
        case 'F': storePlace(io, host, layer, &control); return;
        case 'G':
            if (const auto a = io.numbers(2, true))
                bindHandlerTag(&control, (*a)[0], (*a)[1]);
            return;
        case 'H': storeHandlerTag(io, &control); return;
        case 'I': io.storeNumber(control.isShownFlag() ? 1 : 0); return;
        case 'J': io.storeNumber(control.isEnabledFlag() ? 1 : 0); return;
        case 'K': runTag(); return;
        case 'L': font(); return;
        case 'M':
            io.storeNumber(control.date().day()) && io.storeNumber(control.date().month())
                && io.storeNumber(control.date().year());
            return;
        case 'N': storeNames(); return;
        case 'O': dateAsText(); return;
        case 'P': setToday(); return;
        case 'Q': colours(); return;
        case 'R':
            // On a picker, options R and S end without reading or storing anything.
            if (calendar())
                io.storeNumber(control.date().daysInMonth());
            return;
        case 'S':
            if (calendar())
                selectDay();
            return;
        default: return;
        }
    }
};

}

forms::DateControl& dateControl(StatementHost& host, DateKind kind, Layer layer)
{
    const char* name = controlName(kind, layer);
    // The cast gives null both when no control has this name and when it isn't a date control; a
    // new one is made in either case.
    if (auto* existing = dynamic_cast<forms::DateControl*>(host.namedControl(name)))
        return *existing;
    forms::DateControl* control = nullptr;
    if (kind == DateKind::Calendar) {
        control = makeDateControl<forms::MonthView>(host, name, layer);
        control->setTag("0:0");
    } else {
        control = makeDateControl<forms::DatePicker>(host, name, layer);
        const bool sheet = layer == Layer::Sheet;
        control->move(sheet ? 416 : 520, sheet ? 464 : 536);
        if (!sheet)
            control->setTag("0:0");
    }
    return *control;
}

QString dateText(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

QDate dateFromText(const QString& text)
{
    const QLocale locale;
    // The first form that yields a valid date wins, so the locale's own short and long forms go
    // before the fixed ones. If both fail, 3/4/2024 is read day first, as 3 April.
    for (const QString& format : { locale.dateFormat(QLocale::ShortFormat), locale.dateFormat(QLocale::LongFormat),
             QStringLiteral("d/M/yyyy"), QStringLiteral("yyyy-MM-dd") }) {
        const QDate date = locale.toDate(text, format);
        if (date.isValid())
            return date;
    }
    return {};
}

void execDate(StatementIo& io, StatementHost& host, DateKind kind, Layer layer)
{
    DateStatement statement { io, host, kind, layer, dateControl(host, kind, layer) };
    statement.run(io.option());
}

}
