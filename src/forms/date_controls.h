#pragma once

// MonthView (a month calendar, event DateClick when the user picks a day) and DTPicker (a date
// field with a drop-down calendar, event Click). Both hold one date within their range:
// Value (the date as days since 30 December 1899), Day, Month, Year, DayOfWeek (1 Sunday to
// 7 Saturday). A date outside the range, or a part that makes no date, is refused.
// MonthView colours: MonthBackColor, TitleBackColor, TitleForeColor, TrailingForeColor, and
// Appearance, BorderStyle; DTPicker colours: CalendarBackColor, CalendarForeColor,
// CalendarTitleBackColor, CalendarTitleForeColor, CalendarTrailingForeColor.

#include "forms/control.h"

#include <QDate>

#include <map>

class QCalendarWidget;
class QDateEdit;

namespace forms {

class DateControl : public Control {
    Q_OBJECT
public:
    DateControl(QDate first, QDate last, QWidget* parent);

    QDate date() const { return m_date; }
    // False (and nothing changes) for a date outside the range.
    bool setDate(QDate date);

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    // The date shown by the Qt widget.
    virtual void showDate(QDate date) = 0;
    // The user picked a date in the Qt widget.
    void picked(QDate date);
    // Colours kept by name, in the given names' spelling.
    void defineColours(std::initializer_list<const char*> names);
    virtual void coloursChanged() { }
    gfx::Rgb colour(std::string_view name) const;

private:
    QDate m_first;
    QDate m_last;
    QDate m_date;
    std::map<std::string, gfx::Rgb, std::less<>> m_colours;
};

class MonthView : public DateControl {
    Q_OBJECT
public:
    explicit MonthView(QWidget* parent = nullptr);
    std::string typeName() const override { return "MonthView"; }
    Control* createSibling(QWidget* parent) const override { return new MonthView(parent); }
    QCalendarWidget* calendar() const { return m_calendar; }

protected:
    bool getOwnProperty(std::string_view name, Value& out) const override;
    bool setOwnProperty(std::string_view name, const Value& value) override;
    void showDate(QDate date) override;
    void coloursChanged() override;

private:
    QCalendarWidget* m_calendar;
    int m_appearance = 1;
    int m_borderStyle = 0;
};

class DatePicker : public DateControl {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);
    std::string typeName() const override { return "DTPicker"; }
    Control* createSibling(QWidget* parent) const override { return new DatePicker(parent); }
    QDateEdit* field() const { return m_field; }

protected:
    void showDate(QDate date) override;
    void coloursChanged() override;

private:
    QDateEdit* m_field;
};

// Days since 30 December 1899, the classic date number.
double dateNumber(QDate date);
QDate dateOfNumber(double number);

}
