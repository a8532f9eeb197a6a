/*
 * Sets properties by name on the up-down, slider, progress bar and date controls, and compares
 * what they hold with the Qt widgets beneath them. Two answers to a bad value are told apart: a
 * refusal fills lastError and leaves the old value, while an up-down's Value is moved to the
 * nearest end of its range.
 */
#include "forms/date_controls.h"
#include "forms/progress_bar.h"
#include "forms/slider.h"
#include "forms/up_down.h"

#include <QCalendarWidget>
#include <QSlider>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

TEST(UpDown, ReversedRangeStepsTheOtherWayAndRaisesChange)
{
    forms::UpDown updown;
    int changes = 0;
    updown.on("Change", [&](forms::Event&) { ++changes; });
    updown.setProperty("Max", 0);
    // Min now lies above Max, so the range runs from 10 to 0 and a step down raises Value from 0
    // to 1.
    updown.setProperty("Min", 10);
    EXPECT_EQ(updown.property("Value").toNumber(), 0);
    updown.spinBox()->stepDown();
    EXPECT_EQ(updown.property("Value").toNumber(), 1);
    EXPECT_EQ(changes, 1);
    // Beyond the larger end, which is Min here, so Value becomes 10; that move counts as the
    // second Change.
    updown.setProperty("Value", 40);
    EXPECT_EQ(updown.property("Value").toNumber(), 10) << "held within the range";
    EXPECT_EQ(changes, 2);
    updown.setProperty("Increment", -1);
    EXPECT_FALSE(updown.lastError().empty());
    EXPECT_EQ(updown.property("Increment").toNumber(), 1);
}

TEST(Slider, RefusesAPositionOutsideItsRange)
{
    forms::Slider slider;
    slider.setProperty("Max", 20);
    slider.setProperty("Min", 5);
    slider.setProperty("Value", 12);
    EXPECT_EQ(slider.slider()->value(), 12);
    slider.setProperty("Value", 30);
    EXPECT_FALSE(slider.lastError().empty());
    EXPECT_EQ(slider.property("Value").toNumber(), 12);
    slider.setProperty("TickFrequency", 4);
    EXPECT_EQ(slider.slider()->tickInterval(), 4);
}

TEST(ProgressBar, StylesTakeOnlyTheirTwoValues)
{
    forms::ProgressBar bar;
    bar.setProperty("Orientation", 1);
    EXPECT_EQ(bar.property("Orientation").toNumber(), 1);
    // Neither of the two styles, so Appearance still reads 1, the value it had without being set
    // here.
    bar.setProperty("Appearance", 5);
    EXPECT_FALSE(bar.lastError().empty());
    EXPECT_EQ(bar.property("Appearance").toNumber(), 1);
    bar.setProperty("Max", 3);
    bar.setProperty("Value", 1.5);
    EXPECT_EQ(bar.property("Value").toNumber(), 1.5);
}

TEST(DateControls, HoldOneDateWithinTheirRange)
{
    forms::MonthView calendar;
    EXPECT_EQ(calendar.date(), QDate(2006, 1, 5));
    EXPECT_EQ(calendar.property("DayOfWeek").toNumber(), 5) << "a Thursday, Sunday being 1";
    calendar.setProperty("Day", 31);
    // The day isn't shortened to fit: the whole change is refused and 31 January stays.
    calendar.setProperty("Month", 2);
    EXPECT_FALSE(calendar.lastError().empty()) << "31 February is no date";
    EXPECT_EQ(calendar.date(), QDate(2006, 1, 31));
    calendar.setProperty("Year", 1700);
    EXPECT_EQ(calendar.date().year(), 2006);
    EXPECT_EQ(forms::dateOfNumber(forms::dateNumber(QDate(2024, 1, 7))), QDate(2024, 1, 7));
    // With 1 January 1900 as 2, day 0 falls on 30 December 1899, as in OLE Automation dates.
    EXPECT_EQ(forms::dateNumber(QDate(1900, 1, 1)), 2);

    int picks = 0;
    calendar.on("DateClick", [&](forms::Event&) { ++picks; });
    // Emitting the widget's own signal acts as a user's click, which must both move the date and
    // raise DateClick.
    Q_EMIT calendar.calendar()->clicked(QDate(2020, 5, 4));
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(calendar.date(), QDate(2020, 5, 4));

    forms::DatePicker picker;
    EXPECT_EQ(picker.date(), QDate(2006, 1, 12));
    // The first date the picker takes; the day before it is refused.
    EXPECT_TRUE(picker.setDate(QDate(1601, 1, 1)));
    EXPECT_FALSE(picker.setDate(QDate(1600, 12, 31)));
    picker.setProperty("CalendarBackColor", 255);
    EXPECT_EQ(picker.property("CalendarBackColor").toNumber(), 255);
}

}
