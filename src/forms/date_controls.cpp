/*
 * Keeps one valid date in step with a Qt calendar or date field and exposes it through case-blind
 * property names. A date set by code goes through setDate(), which checks the range, stores it and
 * calls the subclass's showDate(); a user's choice comes back through picked(), which stores it
 * without showing it again. showDate() uses the Qt widget, so each subclass constructor creates
 * that widget before its first setDate().
 */
#include "forms/date_controls.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QTextCharFormat>

#include <cmath>

namespace forms {

namespace {

const QDate dateZero(1899, 12, 30);

constexpr const char* invalidDateValue = "Valeur de propri\xE9t\xE9 non valide";

}

// Day 0 is 30 December 1899, so 5 January 2006 gives 38722; earlier dates give negative numbers.
double dateNumber(QDate date)
{
    return static_cast<double>(dateZero.daysTo(date));
}

QDate dateOfNumber(double number)
{
    // The bound keeps the conversion to qint64 defined and lies well past 31 December 9999, which
    // is 2958465. The null date returned here is refused by setDate().
    if (!std::isfinite(number) || std::fabs(number) > 1e7)
        return {};
    // floor() drops the time of day towards the earlier day: 38722.75 gives 5 January 2006 and
    // -0.5 gives 29 December 1899.
    return dateZero.addDays(static_cast<qint64>(std::floor(number)));
}

DateControl::DateControl(QDate first, QDate last, QWidget* parent)
    : Control(parent)
    , m_first(first)
    , m_last(last)
{
}

bool DateControl::setDate(QDate date)
{
    if (!date.isValid() || date < m_first || date > m_last)
        return false;
    m_date = date;
    showDate(date);
    return true;
}

// Does not call showDate(), since the widget already shows the date; one outside the range leaves
// m_date as it was.
void DateControl::picked(QDate date)
{
    if (date.isValid() && date >= m_first && date <= m_last)
        m_date = date;
}

void DateControl::defineColours(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        m_colours.emplace(name, 0);
}

gfx::Rgb DateControl::colour(std::string_view name) const
{
    // A walk rather than find(), because the map's order depends on case and the name asked for
    // may be in any case.
    for (const auto& [n, c] : m_colours)
        if (equalsIgnoringCase(n, name))
            return c;
    return 0;
}

bool DateControl::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    // QDate counts Monday as 1 and Sunday as 7, so for DayOfWeek 7 % 7 + 1 makes Sunday 1 and 6 %
    // 7 + 1 makes Saturday 7.
    if (is("Value")) out = dateNumber(m_date);
    else if (is("Day")) out = m_date.day();
    else if (is("Month")) out = m_date.month();
    else if (is("Year")) out = m_date.year();
    else if (is("DayOfWeek")) out = m_date.dayOfWeek() % 7 + 1;
    else {
        for (const auto& [n, c] : m_colours)
            if (is(n.c_str())) {
                out = static_cast<double>(c);
                return true;
            }
        return false;
    }
    return true;
}

bool DateControl::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    base::Text error;
    // Replaces one part and keeps the other two, so the three must make a real date together: with
    // 31 January held, Month = 2 asks for 31 February, which QDate calls invalid, and the date
    // stays.
    auto withPart = [&](int year, int month, int day) {
        if (!setDate(QDate(year, month, day)))
            error = base::Text(invalidDateValue);
    };
    const int whole = v.toInt();
    if (is("Value")) {
        if (!setDate(dateOfNumber(v.toNumber())))
            error = base::Text(invalidDateValue);
    } else if (is("Day")) withPart(m_date.year(), m_date.month(), whole);
    else if (is("Month")) withPart(m_date.year(), whole, m_date.day());
    else if (is("Year")) withPart(whole, m_date.month(), m_date.day());
    else {
        bool found = false;
        for (auto& [n, c] : m_colours)
            if (is(n.c_str())) {
                c = v.toColor();
                found = true;
            }
        if (!found)
            return false;
        coloursChanged();
    }
    if (!error.empty())
        reportError(base::TextView(error));
    // A refused date still returns true, because the name was known and the refusal has been
    // reported. False means only that the name is not handled here.
    return true;
}

MonthView::MonthView(QWidget* parent)
    : DateControl(QDate(1753, 1, 1), QDate(9999, 12, 31), parent)
    , m_calendar(new QCalendarWidget(this))
{
    resize(243, 174);
    setClickOnRelease(false);
    setInner(m_calendar);
    m_calendar->setDateRange(QDate(1753, 1, 1), QDate(9999, 12, 31));
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    defineColours({ "MonthBackColor", "TitleBackColor", "TitleForeColor", "TrailingForeColor" });
    setDate(QDate(2006, 1, 5));
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate date) {
        // Stored before the event goes out, so a DateClick handler that reads Value gets the day
        // clicked.
        picked(date);
        raiseEvent("DateClick", { dateNumber(date) });
    });
}

void MonthView::showDate(QDate date)
{
    const QSignalBlocker block(m_calendar);
    m_calendar->setSelectedDate(date);
}

void MonthView::coloursChanged()
{
    QPalette palette = m_calendar->palette();
    palette.setColor(QPalette::Base, gfx::toQColor(colour("MonthBackColor")));
    m_calendar->setPalette(palette);
    QTextCharFormat header;
    header.setBackground(gfx::toQColor(colour("TitleBackColor")));
    header.setForeground(gfx::toQColor(colour("TitleForeColor")));
    m_calendar->setHeaderTextFormat(header);
}

bool MonthView::getOwnProperty(std::string_view name, Value& out) const
{
    if (equalsIgnoringCase(name, "Appearance")) out = m_appearance;
    else if (equalsIgnoringCase(name, "BorderStyle")) out = m_borderStyle;
    else return DateControl::getOwnProperty(name, out);
    return true;
}

bool MonthView::setOwnProperty(std::string_view name, const Value& v)
{
    const bool look = equalsIgnoringCase(name, "Appearance");
    if (!look && !equalsIgnoringCase(name, "BorderStyle"))
        return DateControl::setOwnProperty(name, v);
    const int value = v.toInt();
    // Both properties take 0 or 1; another value is reported and not stored.
    if (value != 0 && value != 1)
        reportError(invalidDateValue);
    else
        (look ? m_appearance : m_borderStyle) = value;
    return true;
}

DatePicker::DatePicker(QWidget* parent)
    : DateControl(QDate(1601, 1, 1), QDate(9999, 12, 31), parent)
    , m_field(new QDateEdit(this))
{
    resize(169, 25);
    setInner(m_field);
    m_field->setCalendarPopup(true);
    m_field->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    defineColours({ "CalendarBackColor", "CalendarForeColor", "CalendarTitleBackColor", "CalendarTitleForeColor",
        "CalendarTrailingForeColor" });
    setDate(QDate(2006, 1, 12));
    connect(m_field, &QDateEdit::dateChanged, this, [this](QDate date) { picked(date); });
}

void DatePicker::showDate(QDate date)
{
    // Without the blocker, setDate() would emit dateChanged and come back through picked().
    const QSignalBlocker block(m_field);
    m_field->setDate(date);
}

void DatePicker::coloursChanged()
{
    QCalendarWidget* calendar = m_field->calendarWidget();
    if (!calendar)
        return;
    QPalette palette = calendar->palette();
    palette.setColor(QPalette::Base, gfx::toQColor(colour("CalendarBackColor")));
    palette.setColor(QPalette::Text, gfx::toQColor(colour("CalendarForeColor")));
    calendar->setPalette(palette);
}

}
